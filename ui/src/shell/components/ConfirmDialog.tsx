import * as AlertDialog from "@radix-ui/react-alert-dialog";
import type { ReactNode } from "react";
import { Button } from "./Button";
import { useReturnFocus } from "./useReturnFocus";

type Props = {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  title: ReactNode;
  description: ReactNode;
  cancelLabel: string;
  actionLabel: ReactNode;
  onAction: () => void;
  destructive?: boolean;
  icon?: ReactNode;
  /** Both buttons are inert while the action runs (marked busy, so the focused one keeps focus). */
  busy?: boolean;
  /** The action does not close the dialog; the caller closes it when the work is done. */
  keepOpenOnAction?: boolean;
};

/**
 * A modal confirmation that a click outside does not close; focus goes back to the control
 * that opened it, or to that control's place when it went away.
 */
export function ConfirmDialog(p: Props) {
  const returnFocus = useReturnFocus(p.open);
  const busy = p.busy === true;
  return (
    <AlertDialog.Root open={p.open} onOpenChange={p.onOpenChange}>
      <AlertDialog.Portal>
        <AlertDialog.Overlay className="fixed inset-0 z-40 bg-black/50 backdrop-blur-[1px]" />
        <AlertDialog.Content
          onCloseAutoFocus={returnFocus}
          // Escape does nothing while the action runs, like the Cancel button.
          onEscapeKeyDown={(e) => {
            if (busy) e.preventDefault();
          }}
          className="fixed top-1/2 left-1/2 z-50 w-[min(440px,calc(100vw-2rem))] -translate-x-1/2 -translate-y-1/2 rounded-xl border border-border bg-popover p-6 shadow-2xl outline-none">
          <AlertDialog.Title className="flex items-center gap-2 text-[16px] font-semibold tracking-tight">
            {p.icon}
            {p.title}
          </AlertDialog.Title>
          <AlertDialog.Description asChild>
            <div className="mt-3 space-y-2.5 text-sm leading-relaxed text-muted-foreground">{p.description}</div>
          </AlertDialog.Description>
          <div className="mt-6 flex justify-end gap-2">
            <AlertDialog.Cancel asChild>
              <Button
                variant="outline"
                aria-disabled={busy}
                className={busy ? "opacity-45" : undefined}
                onClick={(e) => {
                  if (busy) e.preventDefault();
                }}
              >
                {p.cancelLabel}
              </Button>
            </AlertDialog.Cancel>
            <AlertDialog.Action asChild>
              <Button
                variant={p.destructive ? "destructive" : "default"}
                aria-disabled={busy}
                aria-busy={busy}
                className={busy ? "opacity-45" : undefined}
                onClick={(e) => {
                  if (p.keepOpenOnAction || busy) e.preventDefault();
                  if (!busy) p.onAction();
                }}
              >
                {p.actionLabel}
              </Button>
            </AlertDialog.Action>
          </div>
        </AlertDialog.Content>
      </AlertDialog.Portal>
    </AlertDialog.Root>
  );
}

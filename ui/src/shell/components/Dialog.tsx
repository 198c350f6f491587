import * as RDialog from "@radix-ui/react-dialog";
import { X } from "lucide-react";
import type { ReactNode, RefObject } from "react";
import { cn } from "../cn";
import { useReturnFocus } from "./useReturnFocus";

type Props = {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  title: ReactNode;
  /** Read to assistive technology; hidden visually when `describe` is false. */
  description?: ReactNode;
  /** Without it the dialog has no close button (Escape and a click outside still close it). */
  closeLabel?: string;
  /** The title is read to assistive technology only. */
  titleHidden?: boolean;
  /** What takes the focus when the dialog opens (else its first focusable element). */
  initialFocus?: RefObject<HTMLElement | null>;
  children?: ReactNode;
  className?: string;
  /** Place, width and padding instead of the default ones (top 12%, 460 px, padded). */
  frameClassName?: string;
  "data-testid"?: string;
};

/**
 * A modal dialog that Escape, the close button or a click outside closes; focus goes back to
 * the control that opened it.
 */
export function Dialog({
  open,
  onOpenChange,
  title,
  description,
  closeLabel,
  titleHidden,
  initialFocus,
  children,
  className,
  frameClassName,
  "data-testid": testId,
}: Props) {
  const returnFocus = useReturnFocus(open);
  return (
    <RDialog.Root open={open} onOpenChange={onOpenChange}>
      <RDialog.Portal>
        <RDialog.Overlay className="fixed inset-0 z-40 bg-black/40" />
        <RDialog.Content
          className={cn(
            "fixed left-1/2 z-50 -translate-x-1/2 rounded-xl border border-border bg-popover text-foreground shadow-2xl outline-none",
            frameClassName ?? "top-[12%] w-[min(460px,calc(100vw-2rem))] p-5",
            className,
          )}
          data-testid={testId}
          onOpenAutoFocus={(e) => {
            if (!initialFocus?.current) return;
            e.preventDefault();
            initialFocus.current.focus();
          }}
          onCloseAutoFocus={returnFocus}
        >
          {titleHidden ? (
            <RDialog.Title className="sr-only">{title}</RDialog.Title>
          ) : (
            <div className="flex items-start justify-between gap-3">
              <RDialog.Title className="flex items-center gap-2 text-[15px] font-semibold">{title}</RDialog.Title>
              {closeLabel ? (
                <RDialog.Close
                  aria-label={closeLabel}
                  className="rounded-md p-1 text-muted-foreground outline-none hover:bg-accent hover:text-foreground focus-visible:ring-2 focus-visible:ring-ring"
                >
                  <X size={15} aria-hidden />
                </RDialog.Close>
              ) : null}
            </div>
          )}
          {description && !titleHidden ? (
            <RDialog.Description className="mt-2 text-sm text-muted-foreground">{description}</RDialog.Description>
          ) : description ? (
            <RDialog.Description className="sr-only">{description}</RDialog.Description>
          ) : (
            <RDialog.Description className="sr-only">{title}</RDialog.Description>
          )}
          {children}
        </RDialog.Content>
      </RDialog.Portal>
    </RDialog.Root>
  );
}

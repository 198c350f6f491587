import * as Dialog from "@radix-ui/react-dialog";
import { X } from "lucide-react";
import type { ReactNode } from "react";
import { frameText } from "./AppFrame.text";
import { useText } from "./LocaleProvider";

type Props = { open: boolean; onOpenChange: (o: boolean) => void; title: string; children?: ReactNode };

/** A small dialog standing in for an overlay that a coming version fills in. */
export function PendingOverlay({ open, onOpenChange, title, children }: Props) {
  const t = useText(frameText);
  return (
    <Dialog.Root open={open} onOpenChange={onOpenChange}>
      <Dialog.Portal>
        <Dialog.Overlay className="fixed inset-0 z-40 bg-black/40" />
        <Dialog.Content className="fixed top-[12%] left-1/2 z-50 w-[min(460px,calc(100vw-2rem))] -translate-x-1/2 rounded-xl border border-border bg-popover p-5 shadow-2xl outline-none">
          <div className="flex items-start justify-between gap-3">
            <Dialog.Title className="text-[15px] font-semibold">{title}</Dialog.Title>
            <Dialog.Close aria-label={t.close} className="rounded p-1 text-muted-foreground hover:text-foreground">
              <X size={15} aria-hidden />
            </Dialog.Close>
          </div>
          <Dialog.Description className="mt-1.5 text-sm text-muted-foreground">{t.comingDesc}</Dialog.Description>
          {children}
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  );
}

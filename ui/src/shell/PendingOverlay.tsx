import type { ReactNode } from "react";
import { frameText } from "./AppFrame.text";
import { Dialog } from "./components/Dialog";
import { useText } from "./LocaleProvider";

type Props = { open: boolean; onOpenChange: (o: boolean) => void; title: string; children?: ReactNode };

/** A small dialog standing in for an overlay that a coming version fills in. */
export function PendingOverlay({ open, onOpenChange, title, children }: Props) {
  const t = useText(frameText);
  return (
    <Dialog open={open} onOpenChange={onOpenChange} title={title} description={t.comingDesc} closeLabel={t.close}>
      {children}
    </Dialog>
  );
}

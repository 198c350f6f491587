import { TriangleAlert } from "lucide-react";
import { formatBytes } from "../format";
import { useText } from "../LocaleProvider";
import { ConfirmDialog } from "./ConfirmDialog";
import { emptyTrashText } from "./EmptyTrashDialog.text";

type Props = { open: boolean; onOpenChange: (open: boolean) => void; trashBytes: number; onConfirm: () => void };

/** The one confirmation before the Trash is emptied for good, wherever the user asks for it. */
export function EmptyTrashDialog({ open, onOpenChange, trashBytes, onConfirm }: Props) {
  const t = useText(emptyTrashText);
  const size = formatBytes(trashBytes);
  return (
    <ConfirmDialog
      open={open}
      onOpenChange={onOpenChange}
      icon={<TriangleAlert size={18} className="text-destructive" aria-hidden />}
      title={t.title}
      destructive
      description={
        <>
          <p>
            {t.body1Pre}
            <span className="num font-semibold text-foreground">{size}</span>{" "}
            <strong className="font-semibold text-destructive">{t.body1Strong}</strong>
            {t.body1Suffix}
          </p>
          <p>
            {t.body2Pre}
            <strong className="font-semibold text-foreground">{t.body2Strong}</strong>
            {t.body2Suffix}
          </p>
        </>
      }
      cancelLabel={t.cancel}
      actionLabel={t.action(size)}
      onAction={onConfirm}
    />
  );
}

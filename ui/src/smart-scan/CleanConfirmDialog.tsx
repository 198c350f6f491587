import { ConfirmDialog } from "../shell/components/ConfirmDialog";
import { formatBytes, formatCount } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import { smartScanText, smartScanLinuxText } from "./SmartScanView.text";

type Props = {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  bytes: number;
  items: number;
  categories: number;
  onConfirm: () => void;
};

export function CleanConfirmDialog({ open, onOpenChange, bytes, items, categories, onConfirm }: Props) {
  const t = useText(smartScanText, smartScanLinuxText);
  const size = formatBytes(bytes);
  return (
    <ConfirmDialog
      open={open}
      onOpenChange={onOpenChange}
      title={t.confirmCleanTitle}
      description={
        <>
          <p>
            <span className="num font-semibold text-foreground">{size}</span>
            {t.confirmCleanBody1(formatCount(items), items, formatCount(categories), categories)}
          </p>
          <p>
            {t.confirmCleanBody2Pre}
            <strong className="font-semibold text-foreground">{t.confirmCleanBody2Strong}</strong>
            {t.confirmCleanBody2Suffix}
          </p>
        </>
      }
      cancelLabel={t.cancel}
      actionLabel={t.confirmCleanLabel(size)}
      onAction={onConfirm}
    />
  );
}

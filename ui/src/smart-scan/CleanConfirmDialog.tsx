import { ConfirmDialog } from "../shell/components/ConfirmDialog";
import { formatBytes, formatCount } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import { smartScanText } from "./SmartScanView.text";
import type { SmartScanState } from "./useSmartScan";

export function CleanConfirmDialog({ s }: { s: SmartScanState }) {
  const t = useText(smartScanText);
  const size = formatBytes(s.selectedBytes);
  const count = s.selection.size;
  const cats = s.selectedIds.length;
  return (
    <ConfirmDialog
      open={s.dialog === "clean"}
      onOpenChange={(o) => !o && s.setDialog("none")}
      title={t.confirmCleanTitle}
      description={
        <>
          <p>
            <span className="num font-semibold text-foreground">{size}</span>
            {t.confirmCleanBody1(formatCount(count), count, formatCount(cats), cats)}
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
      onAction={() => void s.clean()}
    />
  );
}

import { TriangleAlert } from "lucide-react";
import { ConfirmDialog } from "../shell/components/ConfirmDialog";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import { smartScanText } from "./SmartScanView.text";
import type { SmartScanState } from "./useSmartScan";

export function EmptyTrashConfirmDialog({ s }: { s: SmartScanState }) {
  const t = useText(smartScanText);
  const size = formatBytes(s.trashSize);
  return (
    <ConfirmDialog
      open={s.dialog === "empty"}
      onOpenChange={(o) => !o && s.setDialog("none")}
      icon={<TriangleAlert size={18} className="text-destructive" aria-hidden />}
      title={t.confirmEmptyTitle}
      destructive
      description={
        <>
          <p>
            {t.confirmEmptyBody1Pre}
            <span className="num font-semibold text-foreground">{size}</span>{" "}
            <strong className="font-semibold text-foreground">{t.confirmEmptyBody1Strong}</strong>
            {t.confirmEmptyBody1Suffix}
          </p>
          <p>
            {t.confirmEmptyBody2Pre}
            <strong className="font-semibold text-foreground">{t.confirmEmptyBody2Strong}</strong>
            {t.confirmEmptyBody2Suffix}
          </p>
        </>
      }
      cancelLabel={t.cancel}
      actionLabel={t.confirmEmptyLabel(size)}
      onAction={() => void s.empty()}
    />
  );
}

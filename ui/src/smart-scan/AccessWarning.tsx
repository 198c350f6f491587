import { TriangleAlert } from "lucide-react";
import { useText } from "../shell/LocaleProvider";
import { smartScanText, smartScanLinuxText } from "./SmartScanView.text";

/** Shown when the scan ran without Full Disk Access. */
export function AccessWarning() {
  const t = useText(smartScanText, smartScanLinuxText);
  return (
    <div className="flex items-start gap-2.5 rounded-lg border border-border bg-muted px-3.5 py-2.5 text-[12.5px] leading-relaxed text-muted-foreground">
      <TriangleAlert size={15} className="mt-0.5 shrink-0 text-warning" aria-hidden />
      <p>
        <strong className="font-semibold text-foreground">{t.fdaStrong}</strong>
        {t.fdaRest}
      </p>
    </div>
  );
}

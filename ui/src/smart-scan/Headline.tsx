import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import { smartScanText, smartScanLinuxText } from "./SmartScanView.text";

export function Headline({ bytes, cleaned }: { bytes: number; cleaned: boolean }) {
  const t = useText(smartScanText, smartScanLinuxText);
  return (
    <div className="pt-1 pb-1">
      <div className="eyebrow">{t.resultKicker}</div>
      <div className="num mt-1 text-[40px] leading-none font-semibold tracking-tight" data-testid="headline-bytes">
        {formatBytes(bytes)}
      </div>
      <div className="mt-2 text-[13px] text-muted-foreground">{cleaned ? t.resultSubCleaned : t.resultSubIdle}</div>
    </div>
  );
}

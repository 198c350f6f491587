import { Sparkles } from "lucide-react";
import { Progress } from "../shell/components/Progress";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import type { ScanProgress } from "../shell/types";
import { categoryText } from "./categories";
import { progressFraction } from "./layout";
import { smartScanText, smartScanLinuxText } from "./SmartScanView.text";

export function ScanningCard({ progress, events }: { progress: ScanProgress | null; events: number }) {
  const t = useText(smartScanText, smartScanLinuxText);
  const fraction = progressFraction(events);
  const label = progress
    ? categoryText(t, { id: progress.category, label: progress.category, description: "" }).label
    : t.preparing;
  return (
    <div className="flex flex-1 items-center justify-center px-8 py-10">
      <div className="w-full max-w-[520px] rounded-xl border border-border bg-card p-6" aria-live="polite">
        <div className="mb-5 flex items-center gap-3">
          <div className="flex h-10 w-10 items-center justify-center rounded-full bg-muted text-primary">
            <Sparkles size={18} aria-hidden className="animate-pulse" />
          </div>
          <div className="text-[15px] font-semibold">{t.scanningLabel}</div>
        </div>
        <Progress fraction={fraction} label={t.scanningLabel} data-events={events} />
        <div className="mt-2.5 flex items-center justify-between gap-3 text-[12px] text-muted-foreground">
          <span className="truncate" data-testid="progress-label">
            {label}
          </span>
          <span className="num shrink-0">{progress ? formatBytes(progress.bytes) : ""}</span>
        </div>
      </div>
    </div>
  );
}

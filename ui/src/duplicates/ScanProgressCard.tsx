import { Files } from "lucide-react";
import { Progress } from "../shell/components/Progress";
import { formatCount } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import { duplicatesText, duplicatesLinuxText } from "./DuplicatesView.text";
import { percentOf, splitCurrent, stageOf } from "./progress";
import type { DupProgress } from "./types";

/** Walking, then comparing with a percentage; the file just reached under the bar. */
export function ScanProgressCard({ progress }: { progress: DupProgress | null }) {
  const t = useText(duplicatesText, duplicatesLinuxText);
  const stage = stageOf(progress);
  const pct = percentOf(progress);
  const title = stage === "walking" ? t.scanWalking : t.scanHashing;
  const current = progress?.current ? splitCurrent(progress.current) : null;
  return (
    <div className="mx-auto mt-10 w-full max-w-[560px] rounded-xl border border-border bg-card p-5" data-testid="dup-progress" data-stage={stage}>
      <div className="flex items-center justify-between gap-4">
        <div className="flex items-center gap-2 text-sm font-medium">
          <Files size={16} aria-hidden className="animate-pulse text-primary" />
          <span>{title}</span>
        </div>
        <span className="num text-[12.5px] text-muted-foreground" aria-live="polite">
          {pct !== null ? `${pct}%` : progress ? t.filesScanned(formatCount(progress.done)) : ""}
        </span>
      </div>
      {pct !== null ? (
        <Progress fraction={pct / 100} label={title} className="mt-3.5" />
      ) : (
        <div role="progressbar" aria-label={title} className="relative mt-3.5 h-2 w-full overflow-hidden rounded-full bg-muted">
          <div className="absolute inset-y-0 left-0 w-1/3 animate-pulse rounded-full bg-primary/70" />
        </div>
      )}
      <div className="mt-3 min-h-[34px]">
        {current ? (
          <>
            <div className="truncate text-[13px]">{current.name}</div>
            {/* Cut at the start: the end of a folder path says more than its beginning. */}
            <div className="num truncate text-[11px] text-muted-foreground [direction:rtl] text-left">
              <bdi>{current.folder}</bdi>
            </div>
          </>
        ) : (
          <p className="text-[12.5px] text-muted-foreground">{t.scanningNote}</p>
        )}
      </div>
    </div>
  );
}

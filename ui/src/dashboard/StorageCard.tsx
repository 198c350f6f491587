import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import type { VolumeStat } from "../shell/types";
import { Card } from "./Card";
import { LiveText } from "./LiveText";
import { dashboardText, dashboardLinuxText } from "./DashboardView.text";
import { usedFraction } from "./dashboard";

/** The main volume: name, used of total, the free size large, a split bar and its legend. */
export function StorageCard({ volume }: { volume: VolumeStat | null }) {
  const t = useText(dashboardText, dashboardLinuxText);
  const used = usedFraction(volume);
  const pct = Math.round(used * 1000) / 10;
  return (
    <Card testId="card-storage">
      <div className="flex flex-wrap items-end justify-between gap-x-4 gap-y-1">
        <div className="min-w-0">
          <h2 className="truncate text-[15px] font-semibold" data-testid="volume-name">
            {volume?.name ?? t.storage}
          </h2>
          <p className="num text-[12px] text-muted-foreground">
            <LiveText text={volume ? t.usedOf(formatBytes(volume.usedBytes), formatBytes(volume.totalBytes)) : "—"} />
          </p>
        </div>
        <div className="flex items-baseline gap-1.5">
          <LiveText className="num text-[28px] leading-none font-semibold tracking-tight" text={formatBytes(volume?.availableBytes ?? 0)} />
          <span className="text-[13px] text-muted-foreground">{t.free}</span>
        </div>
      </div>
      <div
        className="mt-3 flex h-2.5 w-full overflow-hidden rounded-full bg-muted"
        role="meter"
        aria-label={t.usedLabel}
        aria-valuemin={0}
        aria-valuemax={100}
        aria-valuenow={pct}
      >
        <div className="h-full rounded-full bg-gradient-to-r from-primary to-accent2" style={{ width: `${used * 100}%` }} />
      </div>
      <div className="num mt-2 flex justify-between gap-4 text-[12px] text-muted-foreground">
        <span>
          {t.usedLabel} <LiveText text={formatBytes(volume?.usedBytes ?? 0)} />
        </span>
        <span>
          {t.free} <LiveText text={formatBytes(volume?.availableBytes ?? 0)} />
        </span>
      </div>
    </Card>
  );
}

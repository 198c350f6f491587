import { memo } from "react";
import { useText } from "../shell/LocaleProvider";
import { Card } from "./Card";
import { LiveText } from "../shell/LiveText";
import { dashboardText, dashboardLinuxText } from "./DashboardView.text";
import type { StorageShown } from "./dashboard";

/** The main volume: name, used of total, the free size large, a split bar and its legend. */
export const StorageCard = memo(function StorageCard({ name, used, total, free, fraction }: StorageShown) {
  const t = useText(dashboardText, dashboardLinuxText);
  const pct = Math.round(fraction * 1000) / 10;
  return (
    <Card testId="card-storage">
      <div className="flex flex-wrap items-end justify-between gap-x-4 gap-y-1">
        <div className="min-w-0">
          <h2 className="truncate text-[15px] font-semibold" data-testid="volume-name">
            {name ?? t.storage}
          </h2>
          <p className="num text-[12px] text-muted-foreground">
            <LiveText text={total === null ? "—" : t.usedOf(used, total)} />
          </p>
        </div>
        <div className="flex items-baseline gap-1.5">
          <LiveText className="num text-[28px] leading-none font-semibold tracking-tight" text={free} />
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
        <div className="h-full rounded-full bg-gradient-to-r from-primary to-accent2" style={{ width: `${fraction * 100}%` }} />
      </div>
      <div className="num mt-2 flex justify-between gap-4 text-[12px] text-muted-foreground">
        <span>
          {t.usedLabel} <LiveText text={used} />
        </span>
        <span>
          {t.free} <LiveText text={free} />
        </span>
      </div>
    </Card>
  );
});

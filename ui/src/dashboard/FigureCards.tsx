import { memo } from "react";
import { cn } from "../shell/cn";
import { Progress } from "../shell/components/Progress";
import { formatBytes, formatCount, formatPercent } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import type { BatteryStat, CleanedStats } from "../shell/types";
import { Card } from "./Card";
import { LiveText } from "../shell/LiveText";
import { dashboardText, dashboardLinuxText } from "./DashboardView.text";
import { batteryLine, type TempLevel } from "./dashboard";
import { Sparkline } from "./Sparkline";

const BIG = "num text-[26px] leading-tight font-semibold tracking-tight";
const FOOT = "mt-auto truncate pt-2 text-[12px] text-muted-foreground";

export const ReclaimedCard = memo(function ReclaimedCard({ cleaned, className }: { cleaned: CleanedStats | null; className?: string }) {
  const t = useText(dashboardText, dashboardLinuxText);
  const items = cleaned?.totalItems ?? 0;
  return (
    <Card label={t.reclaimed} className={className} testId="card-reclaimed">
      <div className="num my-auto py-2 text-[40px] leading-none font-semibold tracking-tight text-primary">
        {formatBytes(cleaned?.totalBytes ?? 0)}
      </div>
      <p className={FOOT}>{t.reclaimedFoot(formatCount(items), items)}</p>
    </Card>
  );
});

// The cards below take what they show, not the statistics: a refresh that changes nothing they
// show leaves them as they are.

export const MemoryCard = memo(function MemoryCard({ percent, used, fraction }: { percent: string; used: string; fraction: number }) {
  const t = useText(dashboardText, dashboardLinuxText);
  return (
    <Card label={t.memory} testId="card-memory">
      <div className={BIG}>
        <LiveText text={percent} />
      </div>
      <Progress fraction={fraction} label={t.memory} className="mt-2 h-1.5" barClassName="bg-accent2" glide={false} />
      <p className={FOOT}>
        <LiveText text={used} />
      </p>
    </Card>
  );
});

export const ProcessorCard = memo(function ProcessorCard({
  percent,
  brand,
  coreCount,
  history,
}: {
  percent: string;
  brand: string;
  coreCount: number;
  history: readonly number[];
}) {
  const t = useText(dashboardText, dashboardLinuxText);
  return (
    <Card label={t.cpu} testId="card-cpu">
      <div className={BIG}>
        <LiveText text={percent} />
      </div>
      <Sparkline values={history} />
      <p className={FOOT} title={brand}>
        {`${brand} · ${t.cores(formatCount(coreCount))}`}
      </p>
    </Card>
  );
});

const TEMP_COLOUR = { ok: "text-primary", warm: "text-warning", hot: "text-destructive" } as const;

/** `level` is null when the temperature is not known. */
export const TemperatureCard = memo(function TemperatureCard({ shown, level, brand }: { shown: string; level: TempLevel | null; brand: string }) {
  const t = useText(dashboardText, dashboardLinuxText);
  return (
    <Card label={t.temperature} testId="card-temperature">
      <div className={cn(BIG, level ? TEMP_COLOUR[level] : "text-muted-foreground")}>
        <LiveText text={shown} />
      </div>
      <p className={FOOT} title={level ? brand : undefined}>
        {level ? brand : t.tempUnavailable}
      </p>
    </Card>
  );
});

export const BatteryCard = memo(function BatteryCard({ battery: b }: { battery: BatteryStat | null }) {
  const t = useText(dashboardText, dashboardLinuxText);
  return (
    <Card label={t.battery} testId="card-battery">
      <div className={BIG}>
        <LiveText text={b ? formatPercent(b.chargePercent) : "—"} />
      </div>
      {b ? <Progress fraction={b.chargePercent / 100} label={t.battery} className="mt-2 h-1.5" glide={false} /> : null}
      <p className={FOOT}>
        <LiveText text={b ? batteryLine(b, t.states, t.batteryHealth, t.batteryCycles) : t.noBattery} />
      </p>
    </Card>
  );
});

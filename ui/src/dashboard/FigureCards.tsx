import { memo } from "react";
import { cn } from "../shell/cn";
import { Progress } from "../shell/components/Progress";
import { formatBytes, formatCount, formatPercent } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import type { CleanedStats, SystemStats } from "../shell/types";
import { Card } from "./Card";
import { LiveText } from "../shell/LiveText";
import { dashboardText, dashboardLinuxText } from "./DashboardView.text";
import { batteryLine, temperatureLevel } from "./dashboard";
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

export function MemoryCard({ stats }: { stats: SystemStats }) {
  const t = useText(dashboardText, dashboardLinuxText);
  const m = stats.memory;
  return (
    <Card label={t.memory} testId="card-memory">
      <div className={BIG}>
        <LiveText text={formatPercent(m.pressure * 100)} />
      </div>
      <Progress fraction={m.pressure} label={t.memory} className="mt-2 h-1.5" barClassName="bg-accent2" glide={false} />
      <p className={FOOT}>
        <LiveText text={t.usedOf(formatBytes(m.usedBytes), formatBytes(m.totalBytes))} />
      </p>
    </Card>
  );
}

export function ProcessorCard({ stats, history }: { stats: SystemStats; history: readonly number[] }) {
  const t = useText(dashboardText, dashboardLinuxText);
  const c = stats.cpu;
  return (
    <Card label={t.cpu} testId="card-cpu">
      <div className={BIG}>
        <LiveText text={formatPercent(c.usagePercent)} />
      </div>
      <Sparkline values={history} />
      <p className={FOOT} title={c.brand}>
        {`${c.brand} · ${t.cores(formatCount(c.coreCount))}`}
      </p>
    </Card>
  );
}

const TEMP_COLOUR = { ok: "text-primary", warm: "text-warning", hot: "text-destructive" } as const;

export function TemperatureCard({ stats }: { stats: SystemStats }) {
  const t = useText(dashboardText, dashboardLinuxText);
  const c = stats.cpu.temperatureC;
  const known = typeof c === "number" && Number.isFinite(c);
  return (
    <Card label={t.temperature} testId="card-temperature">
      <div className={cn(BIG, known ? TEMP_COLOUR[temperatureLevel(c)] : "text-muted-foreground")}>
        <LiveText text={known ? `${Math.round(c)}°C` : "—"} />
      </div>
      <p className={FOOT} title={known ? stats.cpu.brand : undefined}>
        {known ? stats.cpu.brand : t.tempUnavailable}
      </p>
    </Card>
  );
}

export function BatteryCard({ stats }: { stats: SystemStats }) {
  const t = useText(dashboardText, dashboardLinuxText);
  const b = stats.battery;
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
}

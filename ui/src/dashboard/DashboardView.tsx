import { Clock, Globe, HardDrive, MemoryStick, Sparkles, Trash2 } from "lucide-react";
import { memo, useCallback, useMemo } from "react";
import { Button } from "../shell/components/Button";
import { EmptyState } from "../shell/components/EmptyState";
import { EmptyTrashDialog } from "../shell/components/EmptyTrashDialog";
import { ViewHeader } from "../shell/components/ViewHeader";
import { formatBytes, formatPercent, formatUptime } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import type { ViewProps } from "../shell/viewTypes";
import { Card } from "./Card";
import { dashboardText, dashboardLinuxText } from "./DashboardView.text";
import { BatteryCard, MemoryCard, ProcessorCard, ReclaimedCard, TemperatureCard } from "./FigureCards";
import { LiveDot } from "./LiveDot";
import { LiveText } from "../shell/LiveText";
import { barStep, chartPoints, FREED_SHOWN_FROM, otherVolumes, primaryVolume, storageShown, temperatureLevel } from "./dashboard";
import { DashboardSkeleton } from "./DashboardSkeleton";
import { QuickAction } from "./QuickAction";
import { StorageCard } from "./StorageCard";
import { useDashboard } from "./useDashboard";

export function DashboardView({ onNavigate }: ViewProps) {
  const t = useText(dashboardText, dashboardLinuxText);
  const o = useDashboard();
  const toScan = useCallback(() => onNavigate("smart-scan"), [onNavigate]);
  const { stats, setConfirmOpen } = o;
  const runRam = o.ram.run;
  const runDns = o.dns.run;
  // Fresh figures every 2 s re-render the view: the parts they do not touch keep their elements.
  const askEmpty = useCallback(() => setConfirmOpen(true), [setConfirmOpen]);
  const freeRam = useCallback(() => void runRam(), [runRam]);
  const flushDns = useCallback(() => void runDns(), [runDns]);
  const history = useMemo(() => chartPoints(o.history), [o.history]);

  const header = useMemo(
    () => (
      <ViewHeader
        title={t.title}
        actions={
          <Button size="sm" variant="outline" onClick={toScan} data-testid="header-scan">
            <Sparkles size={14} aria-hidden />
            {t.scan}
          </Button>
        }
      />
    ),
    [t, toScan],
  );

  if (!stats && o.statsError) {
    return (
      <div className="flex h-full flex-col" data-overview="error">
        {header}
        <EmptyState icon={HardDrive} title={t.errTitle} description={t.errBody} />
      </div>
    );
  }

  let body;
  if (!stats) {
    body = <DashboardSkeleton />;
  } else {
    const primary = primaryVolume(stats.volumes);
    const others = otherVolumes(stats.volumes, primary);
    const mem = stats.memory;
    const cpu = stats.cpu;
    const celsius = cpu.temperatureC;
    const knownTemp = typeof celsius === "number" && Number.isFinite(celsius);
    body = (
      <div className="flex flex-col gap-3">
        <Hero cleanedBytes={o.cleaned?.totalBytes ?? 0} onScan={toScan} />

        <StorageCard {...storageShown(primary)} />

        <div className="grid grid-cols-2 gap-3 @min-[640px]:grid-cols-3">
          <ReclaimedCard cleaned={o.cleaned} className="col-span-2 @min-[640px]:col-span-1 @min-[640px]:row-span-2" />
          <MemoryCard
            percent={formatPercent(mem.pressure * 100)}
            used={t.usedOf(formatBytes(mem.usedBytes), formatBytes(mem.totalBytes))}
            fraction={barStep(mem.pressure)}
          />
          <ProcessorCard percent={formatPercent(cpu.usagePercent)} brand={cpu.brand} coreCount={cpu.coreCount} history={history} />
          <TemperatureCard
            shown={knownTemp ? `${Math.round(celsius)}°C` : "—"}
            level={knownTemp ? temperatureLevel(celsius) : null}
            brand={cpu.brand}
          />
          <BatteryCard battery={stats.battery} />
        </div>

        <h2 className="eyebrow mt-2">{t.quickActions}</h2>
        <div className="flex flex-col gap-3 @min-[560px]:flex-row">
          <QuickAction
            icon={Trash2}
            label={t.emptyTrash}
            sub={o.trashSize > 0 ? formatBytes(o.trashSize) : t.trashEmpty}
            status={o.trash.status}
            disabled={o.trashSize <= 0}
            onClick={askEmpty}
            testId="qa-trash"
          />
          <QuickAction
            icon={MemoryStick}
            label={t.freeRam}
            sub={t.usedOf(formatBytes(mem.usedBytes), formatBytes(mem.totalBytes))}
            status={o.ram.status}
            successText={o.freedBytes >= FREED_SHOWN_FROM ? t.freed(formatBytes(o.freedBytes)) : t.done}
            onClick={freeRam}
            testId="qa-ram"
          />
          <QuickAction
            icon={Globe}
            label={t.flushDns}
            sub={t.flushDns}
            status={o.dns.status}
            onClick={flushDns}
            testId="qa-dns"
          />
        </div>

        {others.length > 0 ? (
          <Card testId="other-volumes">
            <ul className="divide-y divide-border">
              {others.map((v) => (
                <li key={v.mountPoint} className="flex items-center justify-between gap-4 py-2 text-[13px]">
                  <span className="min-w-0 truncate">{v.name}</span>
                  <LiveText className="num shrink-0 text-muted-foreground" text={t.volumeFree(formatBytes(v.availableBytes))} />
                </li>
              ))}
            </ul>
          </Card>
        ) : null}

        <footer className="flex flex-wrap items-center justify-between gap-3 pt-1 pb-2 text-[12px] text-muted-foreground">
          <span className="flex items-center gap-2">
            <LiveDot beat={o.history[o.history.length - 1]?.n ?? 0} />
            {t.live}
          </span>
          <span className="flex items-center gap-1.5">
            <Clock size={13} aria-hidden />
            {t.uptime}
            <LiveText className="num text-foreground" data-testid="uptime" text={formatUptime(stats.uptimeSecs)} />
          </span>
        </footer>
      </div>
    );
  }

  return (
    <div className="flex h-full flex-col" data-overview={stats ? "live" : "loading"}>
      {header}
      <div className="@container min-h-0 flex-1 overflow-y-auto px-7 py-5">
        <div className="mx-auto max-w-[56rem]">{body}</div>
      </div>
      <EmptyTrashDialog
        open={o.confirmOpen}
        onOpenChange={o.setConfirmOpen}
        trashBytes={o.trashSize}
        onConfirm={() => void o.trash.confirm()}
      />
    </div>
  );
}

/** The invitation to scan, with what Vornix has reclaimed so far. */
const Hero = memo(function Hero({ cleanedBytes, onScan }: { cleanedBytes: number; onScan: () => void }) {
  const t = useText(dashboardText, dashboardLinuxText);
  return (
    <section className="flex flex-wrap items-center justify-between gap-4 rounded-xl border border-border bg-card p-5">
      <div className="min-w-0">
        <h2 className="flex items-center gap-2 text-[17px] font-semibold tracking-tight">
          <Sparkles size={17} aria-hidden className="text-primary" />
          {t.heroTitle}
        </h2>
        <p className="mt-1 text-[13px] text-muted-foreground">{t.heroSub(formatBytes(cleanedBytes))}</p>
      </div>
      <Button
        size="lg"
        onClick={onScan}
        className="bg-gradient-to-r from-primary to-accent2 text-primary-foreground"
        data-testid="hero-scan"
      >
        <Sparkles size={16} aria-hidden />
        {t.heroCta}
      </Button>
    </section>
  );
});

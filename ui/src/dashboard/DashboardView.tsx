import { Clock, Globe, HardDrive, MemoryStick, Sparkles, Trash2 } from "lucide-react";
import { memo, useCallback, useMemo } from "react";
import { Button } from "../shell/components/Button";
import { EmptyState } from "../shell/components/EmptyState";
import { EmptyTrashDialog } from "../shell/components/EmptyTrashDialog";
import { ViewHeader } from "../shell/components/ViewHeader";
import { formatBytes } from "../shell/format";
import { useSelected } from "../shell/store";
import { useText } from "../shell/LocaleProvider";
import type { ViewProps } from "../shell/viewTypes";
import { dashboardText, dashboardLinuxText } from "./DashboardView.text";
import { ReclaimedCard } from "./FigureCards";
import { FREED_SHOWN_FROM, livePhase } from "./dashboard";
import { DashboardSkeleton } from "./DashboardSkeleton";
import { LiveBattery, LiveBeat, LiveMemory, LiveOtherVolumes, LiveProcessor, LiveRamAction, LiveStorage, LiveTemperature, LiveUptime } from "./LiveFigures";
import { QuickAction } from "./QuickAction";
import { useDashboard } from "./useDashboard";

export function DashboardView({ onNavigate }: ViewProps) {
  const t = useText(dashboardText, dashboardLinuxText);
  const o = useDashboard();
  const toScan = useCallback(() => onNavigate("smart-scan"), [onNavigate]);
  const { setConfirmOpen } = o;
  const phase = useSelected(o.live, livePhase);
  const runRam = o.ram.run;
  const runDns = o.dns.run;
  // Fresh figures every 2 s render only the parts that show them (LiveFigures), not this view.
  const askEmpty = useCallback(() => setConfirmOpen(true), [setConfirmOpen]);
  const freeRam = useCallback(() => void runRam(), [runRam]);
  const flushDns = useCallback(() => void runDns(), [runDns]);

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

  if (phase === "error") {
    return (
      <div className="flex h-full flex-col" data-overview="error">
        {header}
        <EmptyState icon={HardDrive} title={t.errTitle} description={t.errBody} />
      </div>
    );
  }

  const live = o.live;
  const body =
    phase === "loading" ? (
      <DashboardSkeleton />
    ) : (
      <div className="flex flex-col gap-3">
        <Hero cleanedBytes={o.cleaned?.totalBytes ?? 0} onScan={toScan} />

        <LiveStorage live={live} />

        <div className="grid grid-cols-2 gap-3 @min-[640px]:grid-cols-3">
          <ReclaimedCard cleaned={o.cleaned} className="col-span-2 @min-[640px]:col-span-1 @min-[640px]:row-span-2" />
          <LiveMemory live={live} />
          <LiveProcessor live={live} />
          <LiveTemperature live={live} />
          <LiveBattery live={live} />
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
          <LiveRamAction
            live={live}
            icon={MemoryStick}
            label={t.freeRam}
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

        <LiveOtherVolumes live={live} />

        <footer className="flex flex-wrap items-center justify-between gap-3 pt-1 pb-2 text-[12px] text-muted-foreground">
          <span className="flex items-center gap-2">
            <LiveBeat live={live} />
            {t.live}
          </span>
          <span className="flex items-center gap-1.5">
            <Clock size={13} aria-hidden />
            {t.uptime}
            <LiveUptime live={live} />
          </span>
        </footer>
      </div>
    );

  return (
    <div className="flex h-full flex-col" data-overview={phase}>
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

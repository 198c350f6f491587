// The Overview's parts that follow the statistics. Each reads its own share of them from the
// store, so a refresh renders only the parts whose figures changed: usually the processor card
// and the live dot.
import type { ComponentProps } from "react";
import { formatBytes, formatPercent, formatUptime } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import { LiveText } from "../shell/LiveText";
import { sameFields, useSelected, type Store } from "../shell/store";
import type { SystemStats } from "../shell/types";
import { Card } from "./Card";
import { dashboardText, dashboardLinuxText } from "./DashboardView.text";
import { barStep, chartPoints, otherVolumes, primaryVolume, storageShown, temperatureLevel, type Live, type Sample } from "./dashboard";
import { BatteryCard, MemoryCard, ProcessorCard, TemperatureCard } from "./FigureCards";
import { LiveDot } from "./LiveDot";
import { QuickAction } from "./QuickAction";
import { StorageCard } from "./StorageCard";

type LiveStore = Store<Live>;

// Only shown once statistics have come; this stands in before, so every selector has figures.
const NONE: SystemStats = {
  volumes: [],
  memory: { usedBytes: 0, totalBytes: 0, pressure: 0 },
  cpu: { usagePercent: 0, coreCount: 0, brand: "", temperatureC: null },
  battery: null,
  uptimeSecs: 0,
};

function useFigures<T>(live: LiveStore, select: (s: SystemStats, history: readonly Sample[]) => T, equal?: (a: T, b: T) => boolean): T {
  return useSelected(live, (l) => select(l.stats ?? NONE, l.history), equal);
}

const sameNumbers = (a: readonly number[], b: readonly number[]) => a.length === b.length && a.every((v, i) => v === b[i]);
const sameJson = (a: unknown, b: unknown) => JSON.stringify(a) === JSON.stringify(b);

export function LiveStorage({ live }: { live: LiveStore }) {
  const shown = useFigures(live, (s) => storageShown(primaryVolume(s.volumes)), sameFields);
  return <StorageCard {...shown} />;
}

export function LiveMemory({ live }: { live: LiveStore }) {
  const t = useText(dashboardText, dashboardLinuxText);
  const shown = useFigures(
    live,
    ({ memory: m }) => ({
      percent: formatPercent(m.pressure * 100),
      used: t.usedOf(formatBytes(m.usedBytes), formatBytes(m.totalBytes)),
      fraction: barStep(m.pressure),
    }),
    sameFields,
  );
  return <MemoryCard {...shown} />;
}

export function LiveProcessor({ live }: { live: LiveStore }) {
  const shown = useFigures(live, ({ cpu }) => ({ percent: formatPercent(cpu.usagePercent), brand: cpu.brand, coreCount: cpu.coreCount }), sameFields);
  const history = useFigures(live, (_, h) => chartPoints(h), sameNumbers);
  return <ProcessorCard {...shown} history={history} />;
}

export function LiveTemperature({ live }: { live: LiveStore }) {
  const shown = useFigures(
    live,
    ({ cpu }) => {
      const c = cpu.temperatureC;
      const known = typeof c === "number" && Number.isFinite(c);
      return { shown: known ? `${Math.round(c)}°C` : "—", level: known ? temperatureLevel(c) : null, brand: cpu.brand };
    },
    sameFields,
  );
  return <TemperatureCard {...shown} />;
}

export function LiveBattery({ live }: { live: LiveStore }) {
  // Each refresh brings a new battery object; its few fields say whether anything changed.
  const battery = useFigures(live, (s) => s.battery, sameJson);
  return <BatteryCard battery={battery} />;
}

/** The memory action, whose line is the memory in use. */
export function LiveRamAction({ live, ...rest }: { live: LiveStore } & Omit<ComponentProps<typeof QuickAction>, "sub">) {
  const t = useText(dashboardText, dashboardLinuxText);
  const sub = useFigures(live, ({ memory: m }) => t.usedOf(formatBytes(m.usedBytes), formatBytes(m.totalBytes)));
  return <QuickAction {...rest} sub={sub} />;
}

export function LiveOtherVolumes({ live }: { live: LiveStore }) {
  const t = useText(dashboardText, dashboardLinuxText);
  const rows = useFigures(
    live,
    (s) => otherVolumes(s.volumes, primaryVolume(s.volumes)).map((v) => ({ key: v.mountPoint, name: v.name, free: t.volumeFree(formatBytes(v.availableBytes)) })),
    sameJson,
  );
  if (rows.length === 0) return null;
  return (
    <Card testId="other-volumes">
      <ul className="divide-y divide-border">
        {rows.map((v) => (
          <li key={v.key} className="flex items-center justify-between gap-4 py-2 text-[13px]">
            <span className="min-w-0 truncate">{v.name}</span>
            <LiveText className="num shrink-0 text-muted-foreground" text={v.free} />
          </li>
        ))}
      </ul>
    </Card>
  );
}

export function LiveBeat({ live }: { live: LiveStore }) {
  const beat = useFigures(live, (_, h) => h[h.length - 1]?.n ?? 0);
  return <LiveDot beat={beat} />;
}

export function LiveUptime({ live }: { live: LiveStore }) {
  const text = useFigures(live, (s) => formatUptime(s.uptimeSecs));
  return <LiveText className="num text-foreground" data-testid="uptime" text={text} />;
}

// The Overview's figures derived from the statistics: small pure functions over the wire types.
import { formatBytes } from "../shell/format";
import type { BatteryStat, SystemStats, VolumeStat } from "../shell/types";

export const HISTORY_LENGTH = 48;
/** Below this the memory action reads "Done." rather than "Freed {size}" (50 MiB). */
export const FREED_SHOWN_FROM = 52_428_800;

export interface Sample {
  n: number;
  value: number;
}

/** What the refresh keeps: the latest statistics, whether the last ask failed, the CPU history. */
export interface Live {
  stats: SystemStats | null;
  error: boolean;
  history: readonly Sample[];
}

export const NO_LIVE: Live = { stats: null, error: false, history: [] };

/** The next state after one ask: fresh statistics extend the history; a failure keeps the last. */
export function nextLive(prev: Live, outcome: { ok: true; value: SystemStats } | { ok: false }): Live {
  if (!outcome.ok) return prev.error ? prev : { ...prev, error: true };
  return { stats: outcome.value, error: false, history: pushSample(prev.history, outcome.value.cpu.usagePercent) };
}

/** The view shows a skeleton until the first statistics, an error if the first ask failed. */
export function livePhase(l: Live): "loading" | "live" | "error" {
  if (l.stats) return "live";
  return l.error ? "error" : "loading";
}

/** The first volume marked primary, else the first volume, else none. */
export function primaryVolume(volumes: readonly VolumeStat[]): VolumeStat | null {
  return volumes.find((v) => v.isPrimary) ?? volumes[0] ?? null;
}

/** used / total of the primary volume; 0 without a volume or with a total of 0. */
export function usedFraction(v: VolumeStat | null): number {
  return v && v.totalBytes > 0 ? v.usedBytes / v.totalBytes : 0;
}

/** A bar's share to a thousandth: finer steps cannot be seen, and would redraw the bar on every refresh. */
export function barStep(fraction: number): number {
  return Number.isFinite(fraction) ? Math.round(fraction * 1000) / 1000 : 0;
}

/** What the main volume's card shows; `total` is null without a volume. */
export interface StorageShown {
  name: string | null;
  used: string;
  total: string | null;
  free: string;
  fraction: number;
}

export function storageShown(v: VolumeStat | null): StorageShown {
  return {
    name: v?.name ?? null,
    used: formatBytes(v?.usedBytes ?? 0),
    total: v ? formatBytes(v.totalBytes) : null,
    free: formatBytes(v?.availableBytes ?? 0),
    fraction: barStep(usedFraction(v)),
  };
}

/** Volumes other than the primary one by mount point and by name, the first of each name only. */
export function otherVolumes(volumes: readonly VolumeStat[], primary: VolumeStat | null): VolumeStat[] {
  const seen = new Set<string>();
  const out: VolumeStat[] = [];
  for (const v of volumes) {
    if (primary && (v.mountPoint === primary.mountPoint || v.name === primary.name)) continue;
    if (seen.has(v.name)) continue;
    seen.add(v.name);
    out.push(v);
  }
  return out;
}

/** Appends the next sample (rounded percentage), keeping the newest 48. */
export function pushSample(history: readonly Sample[], usagePercent: number): Sample[] {
  const n = (history[history.length - 1]?.n ?? 0) + 1;
  const next = [...history, { n, value: Math.round(usagePercent) }];
  return next.length > HISTORY_LENGTH ? next.slice(next.length - HISTORY_LENGTH) : next;
}

/** A line needs two points: a single sample gets a leading 0. */
export function chartPoints(history: readonly Sample[]): number[] {
  const values = history.map((s) => s.value);
  return values.length < 2 ? [0, ...values] : values;
}

export type TempLevel = "ok" | "warm" | "hot";

/** Judged on the unrounded value: below 65 °C ok, below 85 °C warm, else hot. */
export function temperatureLevel(celsius: number): TempLevel {
  if (celsius < 65) return "ok";
  return celsius < 85 ? "warm" : "hot";
}

/** The state's label (the raw state without one), health and cycles when known, joined by " · ". */
export function batteryLine(
  b: BatteryStat,
  labels: Record<string, string>,
  health: (pct: number) => string,
  cycles: (n: number) => string,
): string {
  const parts = [labels[b.state] ?? b.state];
  if (b.healthPercent !== null && b.healthPercent !== undefined) parts.push(health(Math.round(b.healthPercent)));
  if (b.cycleCount !== null && b.cycleCount !== undefined) parts.push(cycles(b.cycleCount));
  return parts.join(" · ");
}

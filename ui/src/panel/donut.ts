// The panel's disk donut and legend, computed from the breakdown.
import type { DiskBreakdown } from "./types";

export const CATEGORY_COLOURS: Record<string, string> = {
  documents: "#5E6AD2",
  applications: "#8B7FE8",
  desktop: "#4CC38A",
  downloads: "#E6A44E",
  movies: "#E5484D",
  music: "#46B3E6",
  pictures: "#E9569B",
  others: "#6B7280",
};
/** The free rest of the ring. */
export const FREE_COLOUR = "rgba(255,255,255,0.07)";

const OTHERS_COLOUR = "#6B7280";

export function categoryColour(key: string): string {
  return CATEGORY_COLOURS[key] ?? OTHERS_COLOUR;
}

export interface Segment {
  key: string;
  colour: string;
  from: number; // percent of the total, from the top clockwise
  to: number;
}

/** The categories in the order received, then "others"; zero-width segments are left out. */
export function donutSegments(b: DiskBreakdown | null): Segment[] {
  if (!b) return [];
  const total = b.totalBytes > 0 ? b.totalBytes : 1;
  const parts = [...b.categories.map((c) => ({ key: c.key, bytes: c.bytes })), { key: "others", bytes: b.othersBytes }];
  const out: Segment[] = [];
  let at = 0;
  for (const p of parts) {
    const width = (Math.max(0, p.bytes) / total) * 100;
    const from = Math.min(100, at);
    const to = Math.min(100, at + width);
    at += width;
    if (to > from) out.push({ key: p.key, colour: categoryColour(p.key), from, to });
  }
  return out;
}

/** The conic gradient of the ring: the segments, then the free colour up to 100%. */
export function donutGradient(segments: Segment[]): string {
  const stops = segments.map((s) => `${s.colour} ${s.from}% ${s.to}%`);
  const end = segments.at(-1)?.to ?? 0;
  stops.push(`${FREE_COLOUR} ${end}% 100%`);
  return `conic-gradient(${stops.join(", ")})`;
}

export interface LegendRow {
  key: string;
  bytes: number;
  colour: string;
}

/** Categories above zero plus Other, largest first (ties keep their order), the first five. */
export function legendRows(b: DiskBreakdown | null): LegendRow[] {
  if (!b) return [];
  const rows = [
    ...b.categories.filter((c) => c.bytes > 0).map((c) => ({ key: c.key, bytes: c.bytes })),
    { key: "others", bytes: b.othersBytes },
  ];
  return rows
    .map((r, i) => ({ ...r, i }))
    .sort((a, b2) => b2.bytes - a.bytes || a.i - b2.i)
    .slice(0, 5)
    .map(({ key, bytes }) => ({ key, bytes, colour: categoryColour(key) }));
}

/** Temperature colour: none white, below 65 °C emerald, below 85 °C amber, else red. */
export function temperatureTone(c: number | null | undefined): "none" | "ok" | "warm" | "hot" {
  if (c === null || c === undefined || !Number.isFinite(c)) return "none";
  if (c < 65) return "ok";
  if (c < 85) return "warm";
  return "hot";
}

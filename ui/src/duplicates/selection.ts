// Which copy to keep, and the selection: a set of file references (shell/pathRef) the user ticked. Nothing is ever
// ticked for the user, and the copy suggested to keep has no box to tick.
import { pathRef } from "../shell/pathRef";
import type { DuplicateGroup, DuplicateScan } from "./types";

/** The oldest copy (first of equals); files without a date are passed over; none dated: the first. */
export function keepPath(group: DuplicateGroup): string | null {
  let best: { path: string; secs: number } | null = null;
  for (const f of group.files) {
    if (f.modifiedSecs === null || !Number.isFinite(f.modifiedSecs)) continue;
    if (best === null || f.modifiedSecs < best.secs) best = { path: pathRef(f), secs: f.modifiedSecs };
  }
  const first = group.files[0];
  return best?.path ?? (first ? pathRef(first) : null);
}

/** reference → the size of one copy of its group. */
export function sizeByPath(result: DuplicateScan): Map<string, number> {
  const m = new Map<string, number>();
  for (const g of result.groups) for (const f of g.files) m.set(pathRef(f), g.sizeBytes);
  return m;
}

export function sumBytes(paths: Iterable<string>, sizes: ReadonlyMap<string, number>): number {
  let sum = 0;
  for (const p of paths) sum += sizes.get(p) ?? 0;
  return sum;
}

export function totalFiles(result: DuplicateScan): number {
  return result.groups.reduce((n, g) => n + g.files.length, 0);
}

/** Every copy but one of each group. */
export function reclaimableBytes(result: DuplicateScan): number {
  return result.groups.reduce((s, g) => s + g.sizeBytes * Math.max(0, g.files.length - 1), 0);
}

export function toggled(sel: ReadonlySet<string>, path: string): Set<string> {
  const next = new Set(sel);
  if (next.has(path)) next.delete(path);
  else next.add(path);
  return next;
}

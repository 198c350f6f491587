// The selection is a set of item references (shell/pathRef); categories are chosen whole, never
// item by item.
import type { ScanCategoryResult, ScanItem, ScanResult } from "./types";
import { isTrash } from "./layout";
import { pathRef } from "../shell/pathRef";

export type CheckState = "none" | "some" | "all";

/** Every item of every pre-selectable category; the Trash never, whatever its flag. */
export function preselect(result: ScanResult): Set<string> {
  const sel = new Set<string>();
  for (const c of result.categories) {
    if (!c.preselectable || isTrash(c)) continue;
    for (const it of c.items) sel.add(pathRef(it));
  }
  return sel;
}

/** reference → bytes over every category except the Trash. */
export function bytesByPath(result: ScanResult): Map<string, number> {
  const m = new Map<string, number>();
  for (const c of result.categories) {
    if (isTrash(c)) continue;
    for (const it of c.items) m.set(pathRef(it), it.bytes);
  }
  return m;
}

export function sumBytes(paths: Iterable<string>, map: ReadonlyMap<string, number>): number {
  let sum = 0;
  for (const p of paths) sum += map.get(p) ?? 0;
  return sum;
}

export function checkState(c: ScanCategoryResult, sel: ReadonlySet<string>): CheckState {
  if (c.items.length === 0) return "none";
  let n = 0;
  for (const it of c.items) if (sel.has(pathRef(it))) n += 1;
  if (n === 0) return "none";
  return n === c.items.length ? "all" : "some";
}

/** All selected → none; otherwise all. The Trash and empty categories do nothing. */
export function toggleCategory(c: ScanCategoryResult, sel: ReadonlySet<string>): Set<string> {
  const next = new Set(sel);
  if (isTrash(c) || c.items.length === 0) return next;
  const all = c.items.every((it) => sel.has(pathRef(it)));
  for (const it of c.items) {
    if (all) next.delete(pathRef(it));
    else next.add(pathRef(it));
  }
  return next;
}

/** Ids of the non-Trash categories holding at least one selected path. */
export function selectedCategoryIds(result: ScanResult, sel: ReadonlySet<string>): string[] {
  return result.categories
    .filter((c) => !isTrash(c) && c.items.some((it) => sel.has(pathRef(it))))
    .map((c) => c.id);
}

/** The first item of largest bytes, or null. */
export function largestItem(items: readonly ScanItem[]): ScanItem | null {
  let best: ScanItem | null = null;
  for (const it of items) if (best === null || it.bytes > best.bytes) best = it;
  return best;
}

/** Items by bytes, largest first; equal sizes keep their order. */
export function sortedBySize(items: readonly ScanItem[]): ScanItem[] {
  return [...items].sort((a, b) => b.bytes - a.bytes);
}

export function barPercent(bytes: number, largest: number): number {
  if (largest <= 0) return 4;
  return Math.max(4, Math.round((bytes / largest) * 100));
}

export function hasAnyItems(result: ScanResult): boolean {
  return result.categories.some((c) => c.itemCount > 0);
}

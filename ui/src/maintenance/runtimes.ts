// The simulator runtimes section: what may be ticked and what a removal amounts to.
import type { SimRuntime } from "./types";

export function canTick(rt: SimRuntime, busy: boolean): boolean {
  return rt.deletable && !busy;
}

export function toggledId(selected: ReadonlySet<string>, id: string): Set<string> {
  const next = new Set(selected);
  if (next.has(id)) next.delete(id);
  else next.add(id);
  return next;
}

export function selectedBytes(runtimes: readonly SimRuntime[], selected: ReadonlySet<string>): number {
  return runtimes.reduce((s, r) => s + (selected.has(r.identifier) ? r.sizeBytes : 0), 0);
}

/** Selected identifiers in list order. */
export function selectedIds(runtimes: readonly SimRuntime[], selected: ReadonlySet<string>): string[] {
  return runtimes.filter((r) => selected.has(r.identifier)).map((r) => r.identifier);
}

/** The date part of a last-use date-time: its first ten characters. */
export function lastUsedDay(lastUsed: string | null): string | null {
  return lastUsed ? lastUsed.slice(0, 10) : null;
}

/** The section shows only once a list with something in it has arrived. */
export function sectionVisible(runtimes: readonly SimRuntime[] | null): boolean {
  return runtimes !== null && runtimes.length > 0;
}

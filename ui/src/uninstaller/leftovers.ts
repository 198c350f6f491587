// The leftovers of the open application: which start ticked, how they group, what a removal
// amounts to. A leftover is ticked, and sent, by its reference (`pathRef`): two names that read
// the same are two leftovers.
import { pathRef } from "../shell/pathRef";
import type { AppEntry, Residue } from "./types";

export const GAME_CONTAINER = "Jeu Steam";

/** Leftovers matched by bundle identifier start ticked; those matched by name do not. */
export function initialTicks(residues: readonly Residue[]): Set<string> {
  return new Set(residues.filter((r) => r.matchType === "bundle-id").map(pathRef));
}

export interface LeftoverGroup {
  container: string;
  totalBytes: number;
  items: Residue[];
}

/** Grouped by container, groups in order of first appearance, items in the order given. */
export function groupByContainer(residues: readonly Residue[]): LeftoverGroup[] {
  const groups = new Map<string, LeftoverGroup>();
  for (const r of residues) {
    let g = groups.get(r.container);
    if (!g) {
      g = { container: r.container, totalBytes: 0, items: [] };
      groups.set(r.container, g);
    }
    g.items.push(r);
    g.totalBytes += r.sizeBytes;
  }
  return [...groups.values()];
}

export function toggled(ticks: ReadonlySet<string>, path: string): Set<string> {
  const next = new Set(ticks);
  if (next.has(path)) next.delete(path);
  else next.add(path);
  return next;
}

/** Ticked leftovers' references in the order the leftovers were listed. */
export function tickedPaths(residues: readonly Residue[], ticks: ReadonlySet<string>): string[] {
  return residues.map(pathRef).filter((ref) => ticks.has(ref));
}

export function tickedBytes(residues: readonly Residue[], ticks: ReadonlySet<string>): number {
  return residues.reduce((s, r) => s + (ticks.has(pathRef(r)) ? r.sizeBytes : 0), 0);
}

export interface UninstallPlan {
  totalBytes: number; // the bundle plus the ticked leftovers
  itemCount: number; // the bundle counts as one
  leftoverCount: number;
}

export function uninstallPlan(app: AppEntry, residues: readonly Residue[], ticks: ReadonlySet<string>): UninstallPlan {
  const leftoverCount = tickedPaths(residues, ticks).length;
  return {
    totalBytes: app.bundleBytes + tickedBytes(residues, ticks),
    itemCount: 1 + leftoverCount,
    leftoverCount,
  };
}

// The results layout: which categories become blocks or strips, how wide and tall each block
// is, and the progress bar's stand while the scan runs.
import type { ScanCategoryResult } from "./types";

export type Tier = 1 | 2;

export interface ResultLayout {
  cleanableTotal: number;
  tier1: ScanCategoryResult[];
  tier2: ScanCategoryResult[];
  trash: ScanCategoryResult | null;
  strips: ScanCategoryResult[];
}

export function isTrash(c: Pick<ScanCategoryResult, "kind">): boolean {
  return c.kind === "trash";
}

export function cleanableTotal(categories: readonly ScanCategoryResult[]): number {
  let sum = 0;
  for (const c of categories) if (!isTrash(c)) sum += c.totalBytes;
  return sum;
}

/** At least 1.5% of the cleanable total makes a block; below it a strip. */
export function isBlockSized(bytes: number, total: number): boolean {
  return bytes * 1000 >= total * 15;
}

export function layoutResult(categories: readonly ScanCategoryResult[]): ResultLayout {
  const total = cleanableTotal(categories);
  const out: ResultLayout = { cleanableTotal: total, tier1: [], tier2: [], trash: null, strips: [] };
  for (const c of categories) {
    if (isTrash(c)) {
      out.trash ??= c;
      continue;
    }
    if (c.totalBytes <= 0) continue;
    if (!isBlockSized(c.totalBytes, total)) out.strips.push(c);
    else if (c.kind === "cleanable") out.tier1.push(c);
    else out.tier2.push(c);
  }
  return out;
}

export function tierOf(c: Pick<ScanCategoryResult, "kind">): Tier {
  return c.kind === "cleanable" ? 1 : 2;
}

/** A block's weight: its bytes, but never under 5% of the cleanable total, so it stays readable. */
export function blockWeight(bytes: number, total: number): number {
  return Math.max(bytes, total * 0.05);
}

export interface BlockBox {
  share: number;
  height: number;
  opacity: number;
}

/**
 * Flex share, height and opacity of one block, given which category is expanded (if any) and
 * that category's tier (null for a strip).
 */
export function blockBox(
  id: string,
  tier: Tier,
  weight: number,
  expandedId: string | null,
  expandedTier: Tier | null,
): BlockBox {
  if (expandedId === null) return { share: weight, height: tier === 1 ? 210 : 160, opacity: 1 };
  const opacity = expandedId === id ? 1 : 0.55;
  if (expandedTier === tier) {
    return { share: weight * (expandedId === id ? 2.4 : 0.5), height: tier === 1 ? 230 : 180, opacity };
  }
  return { share: weight, height: tier === 1 ? 130 : 110, opacity };
}

/** Part of the track filled after `events` progress events: approaches 95%, never the end. */
export function progressFraction(events: number): number {
  return Math.min(0.95, 1 - Math.exp(-events / 9));
}

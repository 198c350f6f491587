// The selection is a set of "{browser id}:{item id}" keys, in the order they were ticked. Only
// the items of browsers that are not running can be chosen.
import type { BrowserPrivacy, PrivacyItem } from "./types";

export function itemKey(browserId: string, itemId: string): string {
  return `${browserId}:${itemId}`;
}

/** key → item, for every browser that is not running. */
export function availableItems(browsers: readonly BrowserPrivacy[]): Map<string, PrivacyItem> {
  const m = new Map<string, PrivacyItem>();
  for (const b of browsers) {
    if (b.running) continue;
    for (const it of b.items) m.set(itemKey(b.id, it.id), it);
  }
  return m;
}

/** Sum over the selected keys that are available; unknown keys count nothing. */
export function selectedBytes(sel: ReadonlySet<string>, avail: ReadonlyMap<string, PrivacyItem>): number {
  let sum = 0;
  for (const k of sel) sum += avail.get(k)?.sizeBytes ?? 0;
  return sum;
}

/** Every selected key is an available item. */
export function selectionValid(sel: ReadonlySet<string>, avail: ReadonlyMap<string, PrivacyItem>): boolean {
  for (const k of sel) if (!avail.has(k)) return false;
  return true;
}

/** The paths of the selected items, item after item in selection order. */
export function pathsToMove(sel: ReadonlySet<string>, avail: ReadonlyMap<string, PrivacyItem>): string[] {
  const out: string[] = [];
  for (const k of sel) out.push(...(avail.get(k)?.paths ?? []));
  return out;
}

/** After a load: only the keys that still exist for browsers that are not running. */
export function keepAvailable(sel: ReadonlySet<string>, browsers: readonly BrowserPrivacy[]): Set<string> {
  const avail = availableItems(browsers);
  return new Set([...sel].filter((k) => avail.has(k)));
}

export function toggleKey(sel: ReadonlySet<string>, key: string): Set<string> {
  const next = new Set(sel);
  if (next.has(key)) next.delete(key);
  else next.add(key);
  return next;
}

/** "Clean" is offered when something with bytes is chosen, all of it available, and nothing runs. */
export function canClean(sel: ReadonlySet<string>, avail: ReadonlyMap<string, PrivacyItem>, busy: boolean): boolean {
  return !busy && selectedBytes(sel, avail) > 0 && selectionValid(sel, avail);
}

/** What a browser's items hold together. */
export function browserTotal(b: BrowserPrivacy): number {
  return b.items.reduce((s, it) => s + it.sizeBytes, 0);
}

export type BrowserIcon = "chrome" | "compass" | "flame" | "globe";

/** A browser's Flatpak and Snap forms ("firefox-snap") show the browser's own icon. */
export function browserIcon(variant: string): BrowserIcon {
  const id = variant.replace(/-(flatpak|snap)$/u, "");
  if (id === "chrome") return "chrome";
  if (id === "arc" || id === "safari") return "compass";
  if (id === "firefox") return "flame";
  return "globe";
}

// The application list: its two orders, the totals over it and what each row shows.
import type { Locale } from "../shell/dictionary";
import type { AppEntry, AppKind, SortOrder } from "./types";

/** "size": footprint, largest first. "name": the language's collation, case and accents ignored. */
export function sortApps(apps: readonly AppEntry[], order: SortOrder, locale: Locale): AppEntry[] {
  const out = [...apps];
  if (order === "size") return out.sort((a, b) => b.footprintBytes - a.footprintBytes);
  const collator = new Intl.Collator(locale, { sensitivity: "base" });
  return out.sort((a, b) => collator.compare(a.name, b.name));
}

export function totalFootprint(apps: readonly AppEntry[]): number {
  return apps.reduce((s, a) => s + a.footprintBytes, 0);
}

export function largestFootprint(apps: readonly AppEntry[]): number {
  return apps.reduce((m, a) => Math.max(m, a.footprintBytes), 0);
}

/** Percent of the row's bar: never below 3 so a small app stays visible; 0 when all are empty. */
export function barPercent(footprint: number, largest: number): number {
  if (largest <= 0) return 0;
  return Math.max(3, Math.round((footprint / largest) * 100));
}

/** A game launcher: its footprint counts game data beyond the bundle. */
export function hasGameData(app: AppEntry): boolean {
  return app.footprintBytes > app.bundleBytes;
}

export function gameDataBytes(app: AppEntry): number {
  return Math.max(0, app.footprintBytes - app.bundleBytes);
}

/** Version and bundle identifier, the empty ones left out. */
export function monoLine(app: Pick<AppEntry, "version" | "bundleId">): string {
  return [app.version ?? "", app.bundleId].filter((s) => s !== "").join("  ·  ");
}

/**
 * Two characters standing in for a missing icon: the first two letters or digits of the name,
 * else its first two characters, upper-cased. Empty for an empty name.
 */
export function initials(name: string): string {
  const kept = name.replace(/[^\p{L}\p{N}]/gu, "");
  const source = kept === "" ? name : kept;
  return [...source].slice(0, 2).join("").toUpperCase();
}

export function withoutApp(apps: readonly AppEntry[], path: string): AppEntry[] {
  return apps.filter((a) => a.path !== path);
}

/** The file whose icon stands for the application: its desktop entry where it has one. */
export function iconPath(app: Pick<AppEntry, "path" | "desktopFile">): string {
  return app.desktopFile ?? app.path;
}

/** The kinds of application a Linux desktop knows; anything else shows no badge. */
const KINDS: readonly AppKind[] = ["deb", "flatpak-user", "flatpak-system", "snap", "appimage", "user", "local"];

export function knownKind(app: Pick<AppEntry, "kind">): AppKind | null {
  const kind = app.kind;
  return KINDS.find((k) => k === kind) ?? null;
}

// What the Startup view derives from its items: the two sections, each row's texts and control,
// and which application icons are still to be asked for.
import type { Platform } from "../shell/platform";
import type { StartupItem } from "./types";

export const isLoginItem = (item: StartupItem) => item.kind === "login-item";

export interface Sections {
  login: StartupItem[];
  agents: StartupItem[];
}

/** Login items and launch agents, each in the order the back end gave. */
export function sections(items: readonly StartupItem[]): Sections {
  return {
    login: items.filter(isLoginItem),
    agents: items.filter((i) => !isLoginItem(i)),
  };
}

export function shownName(item: StartupItem): string {
  return item.displayName !== "" ? item.displayName : item.name;
}

/** The program, else the file; null when neither is known (the row then names its kind). */
export function subline(item: StartupItem): string | null {
  if (item.detail) return item.detail;
  if (item.path) return item.path;
  return null;
}

/**
 * macOS: a login item can only be removed while on; an agent switches both ways. Linux: every
 * entry and unit switches both ways (an entry through its "Hidden" key).
 */
export type Control = "remove" | "switch" | "none";

export function controlFor(item: StartupItem, platform: Platform = "macos"): Control {
  if (platform === "linux" || !isLoginItem(item)) return "switch";
  return item.enabled ? "remove" : "none";
}

/** Linux: the user's own file may also go to the Trash (with Undo); never a system one. */
export function canTrash(item: StartupItem, platform: Platform): boolean {
  return platform === "linux" && item.removable === true && item.path !== "";
}

export interface Limits {
  onlyIn: string[];
  notIn: string[];
  flatpak: string | null;
}

/** The desktops an autostart entry is limited to or kept from, and the Flatpak app that made it. */
export function limitsOf(item: StartupItem): Limits | null {
  const onlyIn = item.onlyShowIn ?? [];
  const notIn = item.notShowIn ?? [];
  const flatpak = item.flatpak ?? null;
  if (onlyIn.length === 0 && notIn.length === 0 && flatpak === null) return null;
  return { onlyIn, notIn, flatpak };
}

/** The items without the one that went to the Trash. */
export function withoutItem(items: readonly StartupItem[], id: string): StartupItem[] {
  return items.filter((i) => i.id !== id);
}

/** The back end's answer when no systemd user manager runs: the view words it itself. */
export const NO_USER_MANAGER = "No systemd user manager is running";

export function isNoUserManager(text: string): boolean {
  return text.startsWith(NO_USER_MANAGER);
}

/** The row shows the wanted state at once; the answer or the old row replaces it after. */
export function withItem(items: readonly StartupItem[], id: string, item: StartupItem): StartupItem[] {
  return items.map((i) => (i.id === id ? item : i));
}

/** Distinct application paths not asked for yet, in the order of the items. */
export function iconPathsToRequest(items: readonly StartupItem[], requested: ReadonlySet<string>): string[] {
  const out: string[] = [];
  for (const i of items) {
    const p = i.appPath;
    if (p && !requested.has(p) && !out.includes(p)) out.push(p);
  }
  return out;
}

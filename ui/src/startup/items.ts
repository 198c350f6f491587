// What the Startup view derives from its items: the two sections, each row's texts and control,
// and which application icons are still to be asked for.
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

/** A login item can only be removed while on; an agent switches both ways. */
export type Control = "remove" | "switch" | "none";

export function controlFor(item: StartupItem): Control {
  if (!isLoginItem(item)) return "switch";
  return item.enabled ? "remove" : "none";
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

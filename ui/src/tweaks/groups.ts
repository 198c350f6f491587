// How the switches are laid out and how one answer of the back end replaces a row.
import type { PerPlatform } from "../shell/platform";
import type { TweakState } from "./types";

export const GROUP_ORDER = ["screenshots", "finder", "dock", "general"] as const;

/** The groups of each profile, in the order they are shown. */
export const GROUP_ORDERS: PerPlatform<readonly string[]> = {
  macos: GROUP_ORDER,
  linux: ["files", "desktop", "windows", "input", "privacy"],
};

export interface TweakGroup {
  group: string;
  tweaks: TweakState[];
}

/** The groups in their fixed order, each keeping the list's order; empty groups left out. */
export function groupTweaks(states: readonly TweakState[], order: readonly string[] = GROUP_ORDER): TweakGroup[] {
  return order.map((group) => ({ group, tweaks: states.filter((s) => s.group === group) })).filter(
    (g) => g.tweaks.length > 0,
  );
}

/** The row with the same id takes the state read back from the system. */
export function replaceState(states: readonly TweakState[], next: TweakState): TweakState[] {
  return states.map((s) => (s.id === next.id ? next : s));
}

/** Shows `enabled` for one id at once, before the back end answers. */
export function showWanted(states: readonly TweakState[], id: string, enabled: boolean): TweakState[] {
  return states.map((s) => (s.id === id ? { ...s, enabled } : s));
}

/** Label and description by id; an unknown id shows itself and no description. */
export function tweakCopy(
  texts: Readonly<Record<string, { label: string; desc: string }>>,
  id: string,
): { label: string; desc: string | null } {
  const t = Object.hasOwn(texts, id) ? texts[id] : undefined;
  return t ? t : { label: id, desc: null };
}

/** A tweak this desktop cannot apply (its settings are not installed): shown so, never as off. */
export function isUnavailable(tweak: TweakState): boolean {
  return tweak.available === false;
}

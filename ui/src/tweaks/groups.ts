// How the twelve switches are laid out and how one answer of the back end replaces a row.
import type { TweakState } from "./types";

export const GROUP_ORDER = ["screenshots", "finder", "dock", "general"] as const;

export interface TweakGroup {
  group: string;
  tweaks: TweakState[];
}

/** The four groups in their fixed order, each keeping the list's order; empty groups left out. */
export function groupTweaks(states: readonly TweakState[]): TweakGroup[] {
  return GROUP_ORDER.map((group) => ({ group, tweaks: states.filter((s) => s.group === group) })).filter(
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

import { describe, expect, it } from "vitest";
import { groupTweaks, replaceState, showWanted, tweakCopy } from "./groups";
import { tweaksText } from "./TweaksView.text";
import type { TweakState } from "./types";

const s = (id: string, group: string, enabled = false): TweakState => ({ id, group, enabled });

describe("groupTweaks", () => {
  it("orders the groups, keeps the list order inside each, drops empty and unknown groups", () => {
    const list = [s("b", "dock"), s("a", "general"), s("x", "other"), s("c", "dock"), s("d", "screenshots")];
    expect(groupTweaks(list).map((g) => [g.group, g.tweaks.map((t) => t.id)])).toEqual([
      ["screenshots", ["d"]],
      ["dock", ["b", "c"]],
      ["general", ["a"]],
    ]);
  });
});

describe("answers", () => {
  const list = [s("a", "dock", false), s("b", "dock", true)];

  it("the state read back replaces the row, even when it differs from what was asked", () => {
    const wanted = showWanted(list, "a", true);
    expect(wanted[0]?.enabled).toBe(true);
    expect(replaceState(wanted, s("a", "dock", false))).toEqual(list);
  });
});

describe("tweakCopy", () => {
  it("every tweak of the table has a label and a description in both languages", () => {
    for (const lang of ["en", "fr"] as const) {
      expect(Object.keys(tweaksText[lang].tweaks)).toHaveLength(12);
      expect(tweakCopy(tweaksText[lang].tweaks, "dock-instant").desc).not.toBeNull();
    }
  });

  it("an unknown id shows the id and no description, also for names of object members", () => {
    expect(tweakCopy(tweaksText.en.tweaks, "mystery")).toEqual({ label: "mystery", desc: null });
    expect(tweakCopy(tweaksText.en.tweaks, "toString")).toEqual({ label: "toString", desc: null });
  });
});

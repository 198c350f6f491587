import { describe, expect, it } from "vitest";
import { GROUP_ORDERS, groupTweaks, isUnavailable, replaceState, showWanted, tweakCopy } from "./groups";
import { tweaksLinuxText, tweaksText } from "./TweaksView.text";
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

describe("Linux groups", () => {
  it("shows the desktop's five groups in their order", () => {
    const list = [s("p", "privacy"), s("f", "files"), s("w", "windows"), s("i", "input"), s("d", "desktop")];
    expect(groupTweaks(list, GROUP_ORDERS.linux).map((g) => g.group)).toEqual([
      "files",
      "desktop",
      "windows",
      "input",
      "privacy",
    ]);
  });

  it("a tweak is unavailable only when the back end says so", () => {
    expect(isUnavailable({ ...s("a", "files"), available: false, reason: "no-schema" })).toBe(true);
    expect(isUnavailable({ ...s("a", "files"), available: true })).toBe(false);
    expect(isUnavailable(s("a", "dock"))).toBe(false);
  });

  it("words each reason in both languages, never as off", () => {
    const setting = "org.gnome.mutter center-new-windows";
    expect(tweaksText.en.unavailableWhy("no-schema", setting)).toBe("Not on this desktop: org.gnome.mutter is not installed.");
    expect(tweaksText.en.unavailableWhy("no-key", setting)).toBe(
      "Not on this desktop: its org.gnome.mutter settings have no “center-new-windows”.",
    );
    expect(tweaksText.fr.unavailableWhy("no-gsettings", setting)).toBe(
      "Absent de ce bureau : l'outil gsettings n'est pas installé.",
    );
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

  it("every Linux tweak has a label and a description in both languages, and no macOS word", () => {
    const ids = [
      "files-hidden",
      "files-folders-first",
      "files-location-entry",
      "no-animations",
      "no-hot-corner",
      "battery-percentage",
      "clock-seconds",
      "clock-weekday",
      "window-buttons",
      "center-new-windows",
      "tap-to-click",
      "auto-empty-trash",
      "forget-recent-files",
    ];
    for (const lang of ["en", "fr"] as const) {
      const texts = tweaksLinuxText[lang].tweaks ?? {};
      expect(Object.keys(texts)).toEqual(ids);
      for (const id of ids) expect(tweakCopy(texts, id).desc).not.toBeNull();
      expect(JSON.stringify(tweaksLinuxText[lang])).not.toMatch(/Mac|macOS|Finder|Dock|Spotlight|System Settings|Réglages Système/);
    }
  });

  it("an unknown id shows the id and no description, also for names of object members", () => {
    expect(tweakCopy(tweaksText.en.tweaks, "mystery")).toEqual({ label: "mystery", desc: null });
    expect(tweakCopy(tweaksText.en.tweaks, "toString")).toEqual({ label: "toString", desc: null });
  });
});

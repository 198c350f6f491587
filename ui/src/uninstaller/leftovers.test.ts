import { describe, expect, it } from "vitest";
import { app, residue } from "./fixtures";
import { groupByContainer, initialTicks, tickedPaths, toggled, uninstallPlan } from "./leftovers";

const game = residue("/h/steamapps/common/Dota", 5000, "Jeu Steam");
const prefs = residue("/h/Library/Preferences/com.x.plist", 10, "Preferences");
const support = residue("/h/Library/Application Support/X Tools", 300, "Application Support", "name");
const prefs2 = residue("/h/Library/Preferences/com.x.helper.plist", 5, "Preferences");
const all = [game, prefs, support, prefs2];

describe("leftovers", () => {
  it("ticks bundle-id matches and leaves name matches unticked", () => {
    expect([...initialTicks(all)]).toEqual([game.path, prefs.path, prefs2.path]);
  });

  it("groups by container in order of first appearance, with sums", () => {
    const groups = groupByContainer(all);
    expect(groups.map((g) => [g.container, g.totalBytes, g.items.length])).toEqual([
      ["Jeu Steam", 5000, 1],
      ["Preferences", 15, 2],
      ["Application Support", 300, 1],
    ]);
  });

  it("toggles one path without touching the given set", () => {
    const ticks = new Set([prefs.path]);
    expect([...toggled(ticks, prefs.path)]).toEqual([]);
    expect([...toggled(ticks, support.path)]).toEqual([prefs.path, support.path]);
    expect([...ticks]).toEqual([prefs.path]);
  });

  it("sends ticked paths in listing order", () => {
    expect(tickedPaths(all, new Set([prefs2.path, game.path]))).toEqual([game.path, prefs2.path]);
  });

  it("tells two leftovers that read the same apart, and sends the exact one's URI", () => {
    const shown = "/h/Library/Preferences/com.x\uFFFD.plist";
    const bad = { ...residue(shown, 7, "Preferences"), pathUri: "file:///h/Library/Preferences/com.x%FF.plist" };
    const lookAlike = { ...residue(shown, 9, "Preferences"), pathUri: "file:///h/Library/Preferences/com.x%EF%BF%BD.plist" };
    const ticks = toggled(initialTicks([bad, lookAlike]), lookAlike.pathUri);
    expect(tickedPaths([bad, lookAlike], ticks)).toEqual([bad.pathUri]);
    expect(uninstallPlan(app("X", 1000), [bad, lookAlike], ticks).totalBytes).toBe(1007);
  });

  it("totals the bundle and the ticked leftovers", () => {
    const a = app("X", 1000);
    expect(uninstallPlan(a, all, new Set([prefs.path, support.path]))).toEqual({
      totalBytes: 1310,
      itemCount: 3,
      leftoverCount: 2,
    });
  });

  it("with nothing ticked removes the application alone", () => {
    expect(uninstallPlan(app("X", 1000, { footprintBytes: 9000 }), all, new Set())).toEqual({
      totalBytes: 1000,
      itemCount: 1,
      leftoverCount: 0,
    });
  });
});

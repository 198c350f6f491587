import { describe, expect, it } from "vitest";
import { app } from "./fixtures";
import { barPercent, initials, largestFootprint, monoLine, sortApps, totalFootprint } from "./appList";

describe("list order", () => {
  const apps = [app("zebra", 10), app("Éclair", 30), app("apple", 20)];

  it("by size puts the largest footprint first", () => {
    expect(sortApps(apps, "size", "en").map((a) => a.name)).toEqual(["Éclair", "apple", "zebra"]);
  });

  it.each(["en", "fr"] as const)("by name ignores case and accents (%s)", (locale) => {
    expect(sortApps(apps, "name", locale).map((a) => a.name)).toEqual(["apple", "Éclair", "zebra"]);
  });

  it("leaves the given list untouched", () => {
    sortApps(apps, "name", "en");
    expect(apps[0]?.name).toBe("zebra");
  });
});

describe("totals and bars", () => {
  it("sums and maximises footprints", () => {
    const apps = [app("a", 100), app("b", 300)];
    expect(totalFootprint(apps)).toBe(400);
    expect(largestFootprint(apps)).toBe(300);
    expect(largestFootprint([])).toBe(0);
  });

  it.each([
    [300, 300, 100],
    [150, 300, 50],
    [1, 300, 3], // never thinner than 3%
    [0, 0, 0], // nothing to compare with
  ])("bar of %d against %d is %d%%", (fp, largest, pct) => {
    expect(barPercent(fp, largest)).toBe(pct);
  });
});

describe("row texts", () => {
  it.each([
    [{ version: "2.1", bundleId: "com.x" }, "2.1  ·  com.x"],
    [{ version: null, bundleId: "com.x" }, "com.x"],
    [{ version: "", bundleId: "com.x" }, "com.x"],
    [{ version: "3", bundleId: "" }, "3"],
    [{ version: null, bundleId: "" }, ""],
  ])("mono line of %o", (fields, line) => {
    expect(monoLine(fields)).toBe(line);
  });

  it.each([
    ["Visual Studio Code", "VI"],
    ["1Password 7", "1P"],
    ["été", "ÉT"],
    ["++", "++"],
    ["x", "X"],
    ["", ""],
  ])("initials of %j are %j", (name, two) => {
    expect(initials(name)).toBe(two);
  });
});

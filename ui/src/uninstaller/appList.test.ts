import { describe, expect, it } from "vitest";
import { app } from "./fixtures";
import { platformText } from "../shell/platform";
import {
  barPercent,
  iconPath,
  initials,
  knownKind,
  largestFootprint,
  monoLine,
  sortApps,
  totalFootprint,
} from "./appList";
import { uninstallerLinuxText, uninstallerText } from "./UninstallerView.text";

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

describe("Linux records", () => {
  it("take their icon from the desktop entry when they have one", () => {
    expect(iconPath(app("Vim", 1, { path: "/usr/share/applications/vim.desktop", desktopFile: "/usr/share/applications/vim.desktop" }))).toBe(
      "/usr/share/applications/vim.desktop",
    );
    expect(iconPath(app("Drawing", 1, { path: "/h/Applications/D.AppImage", desktopFile: "/h/.local/share/applications/d.desktop" }))).toBe(
      "/h/.local/share/applications/d.desktop",
    );
    expect(iconPath(app("Tool", 1, { path: "/h/Applications/Tool.AppImage", desktopFile: null }))).toBe("/h/Applications/Tool.AppImage");
    expect(iconPath(app("Mac", 1))).toBe("/Applications/Mac.app");
  });

  it("show a badge only for a kind they know", () => {
    expect(knownKind(app("a", 1, { kind: "flatpak-user" }))).toBe("flatpak-user");
    expect(knownKind(app("a", 1))).toBeNull();
    expect(knownKind(app("a", 1, { kind: "rpm" as never }))).toBeNull();
  });

  it("the Linux wording names no macOS place, in either language", () => {
    for (const lang of ["en", "fr"] as const) {
      const t = platformText(uninstallerText, lang, uninstallerLinuxText, "linux");
      const texts = Object.values(t).map((v) => (typeof v === "function" ? (v as (...a: unknown[]) => string)(1, 2) : v));
      expect(texts.join("\n")).not.toMatch(/Mac|macOS|Finder|Dock|Spotlight|System Settings|Réglages Système|~\/Library|\/Applications or/);
    }
  });
});

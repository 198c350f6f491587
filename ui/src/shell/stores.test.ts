import { describe, expect, it } from "vitest";
import { isDark, parseThemeMode } from "./theme";
import { isPaletteShortcut } from "./usePaletteShortcut";
import { isViewId } from "./views";

describe("theme", () => {
  it.each([
    ["light", "light"],
    ["dark", "dark"],
    ["system", "system"],
    ["auto", "dark"],
    [null, "dark"],
    ["", "dark"],
  ])("stored %s reads as %s", (raw, mode) => {
    expect(parseThemeMode(raw)).toBe(mode);
  });

  it("follows the system only in system mode", () => {
    expect(isDark("system", true)).toBe(true);
    expect(isDark("system", false)).toBe(false);
    expect(isDark("light", true)).toBe(false);
    expect(isDark("dark", false)).toBe(true);
  });
});

describe("tray-navigate payloads", () => {
  it("accepts the eleven view ids only", () => {
    expect(isViewId("settings")).toBe(true);
    expect(isViewId("smart-scan")).toBe(true);
    expect(isViewId("foo")).toBe(false);
    expect(isViewId("")).toBe(false);
    expect(isViewId(null)).toBe(false);
  });
});

describe("palette shortcut", () => {
  const key = (k: string, mods: Partial<Record<"metaKey" | "ctrlKey" | "altKey", boolean>>) => ({
    key: k,
    metaKey: false,
    ctrlKey: false,
    altKey: false,
    ...mods,
  });
  it.each([
    [key("k", { metaKey: true }), true],
    [key("K", { ctrlKey: true }), true],
    [key("k", { metaKey: true, altKey: true }), false],
    [key("k", {}), false],
    [key("j", { metaKey: true }), false],
  ])("%j → %s", (e, want) => {
    expect(isPaletteShortcut(e)).toBe(want);
  });
});

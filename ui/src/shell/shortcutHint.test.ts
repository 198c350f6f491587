import { describe, expect, it } from "vitest";
import { isMacPlatform, modKeyHint } from "./shortcutHint";

describe("shortcut hints", () => {
  it("write ⌘ on a Mac and Ctrl elsewhere", () => {
    expect(isMacPlatform("MacIntel")).toBe(true);
    expect(isMacPlatform("Linux x86_64")).toBe(false);
    expect(modKeyHint("K", true)).toBe("⌘K");
    expect(modKeyHint("K", false)).toBe("Ctrl K");
  });
});

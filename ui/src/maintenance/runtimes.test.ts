import { describe, expect, it } from "vitest";
import { canTick, lastUsedDay, sectionVisible, selectedBytes, selectedIds, toggledId } from "./runtimes";
import { simRuntimesText } from "./SimRuntimesSection.text";
import type { SimRuntime } from "./types";

function rt(identifier: string, sizeBytes: number, extra: Partial<SimRuntime> = {}): SimRuntime {
  return { identifier, name: `iOS ${identifier}`, sizeBytes, state: "Ready", lastUsed: null, deletable: true, ...extra };
}

const list = [rt("A", 100), rt("B", 50), rt("C", 7, { deletable: false })];

describe("simulator runtimes", () => {
  it("ticks only deletable runtimes while nothing runs", () => {
    expect(list.map((r) => canTick(r, false))).toEqual([true, true, false]);
    expect(canTick(list[0]!, true)).toBe(false);
  });

  it("sums and lists the selection in list order", () => {
    const sel = toggledId(toggledId(new Set(), "B"), "A");
    expect(selectedBytes(list, sel)).toBe(150);
    expect(selectedIds(list, sel)).toEqual(["A", "B"]);
    expect([...toggledId(sel, "A")]).toEqual(["B"]);
  });

  it("shows the day of the last use", () => {
    expect(lastUsedDay("2024-05-03T10:22:00Z")).toBe("2024-05-03");
    expect(lastUsedDay(null)).toBeNull();
  });

  it("hides the section while unknown or empty", () => {
    expect(sectionVisible(null)).toBe(false);
    expect(sectionVisible([])).toBe(false);
    expect(sectionVisible(list)).toBe(true);
  });

  it.each([
    ["en", 2, "Removed 2 runtimes."],
    ["en", 1, "Removed 1 runtime."],
    ["fr", 2, "2 runtimes supprimés."],
    ["fr", 1, "1 runtime supprimé."],
  ] as const)("%s: removing %d reads %j", (locale, n, text) => {
    expect(simRuntimesText[locale].removed(n)).toBe(text);
  });

  it.each([
    ["en", 1, "1 runtime (2 GB) will be removed via Xcode."],
    ["fr", 1, "1 runtime (2 Go) sera retiré via Xcode."],
    ["fr", 3, "3 runtimes (2 Go) seront retirés via Xcode."],
  ] as const)("%s: confirming %d reads %j", (locale, n, text) => {
    expect(simRuntimesText[locale].confirmBody(n, locale === "en" ? "2 GB" : "2 Go")).toBe(text);
  });
});

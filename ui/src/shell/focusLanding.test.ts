import { describe, expect, it } from "vitest";
import { nearestSurvivor } from "./focusLanding";

describe("nearestSurvivor", () => {
  it.each([
    ["still there", ["a", "b", "c"], "b", ["a", "b", "c"], "b"],
    ["still there after a reorder", ["a", "b", "c"], "b", ["c", "b"], "b"],
    ["gone: the next one takes its place", ["a", "b", "c"], "b", ["a", "c"], "c"],
    ["gone with its next: the one after that", ["a", "b", "c", "d"], "b", ["a", "d"], "d"],
    ["the last one gone: the one before it", ["a", "b", "c"], "c", ["a", "b"], "b"],
    ["everything after it gone: the nearest before", ["a", "b", "c", "d"], "c", ["a", "b"], "b"],
    ["the only one gone", ["a"], "a", [], null],
    ["gone and never placed", ["a", "b"], "x", ["a", "b"], null],
    ["never placed but there", [], "x", ["x"], "x"],
  ])("%s", (_what, before, key, now, landing) => {
    expect(nearestSurvivor(before, key, now)).toBe(landing);
  });
});

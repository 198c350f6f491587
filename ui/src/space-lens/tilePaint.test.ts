import { describe, expect, it } from "vitest";
import { tileShade } from "./tileLook";
import { mixOklab, parseHex, SHADES, shadeIndex } from "./tilePaint";

describe("mixOklab", () => {
  // Expected bytes are what the browser paints for color-mix(in oklab, ink pct%, base).
  it.each([
    ["#7ee8c0", 17, "#0c0e0e", [30, 44, 39]],
    ["#17181a", 26, "#f7f7f5", [182, 182, 181]],
    ["#eceeed", 9, "#0c0e0e", [28, 30, 30]],
    ["#2f7fd0", 15, "#f7f7f5", [218, 229, 241]],
  ])("%s at %i%% over %s", (ink, pct, base, bytes) => {
    const got = mixOklab(parseHex(ink)!, pct, parseHex(base)!).match(/\d+/g)!.map(Number);
    got.forEach((c, i) => expect(Math.abs(c - bytes[i]!)).toBeLessThanOrEqual(1));
  });

  it("reads short hex and refuses anything else", () => {
    expect(parseHex("#fff")).toEqual([1, 1, 1]);
    expect(parseHex("rgb(1 2 3)")).toBeNull();
  });
});

describe("shadeIndex", () => {
  it.each([0, 1, 2, 7])("finds the shade tileShade gives, rank %i", (rank) => {
    for (let i = -2; i <= 102; i += 1) expect(SHADES[shadeIndex(rank, i / 100)]).toEqual(tileShade(rank, i / 100));
  });
});

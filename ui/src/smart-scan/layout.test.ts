import { describe, expect, it } from "vitest";
import { category, item } from "./fixtures";
import { blockBox, blockWeight, cleanableTotal, isBlockSized, layoutResult, progressFraction } from "./layout";

describe("blocks and strips", () => {
  // A cleanable total of 100,000 bytes: 1.4% is 1,400 and 1.5% is 1,500.
  const cats = [
    category("system-caches", "cleanable", [item("/a", 97_100)]),
    category("old-logs", "cleanable", [item("/b", 1_400)]),
    category("installers", "list-only", [item("/c", 1_500)]),
    category("dev-files", "cleanable", []),
    category("trash", "trash", [item("/t", 5)]),
  ];

  it("1.4% of the cleanable total is a strip, 1.5% a block", () => {
    expect(cleanableTotal(cats)).toBe(100_000);
    expect(isBlockSized(1_400, 100_000)).toBe(false);
    expect(isBlockSized(1_500, 100_000)).toBe(true);
    const l = layoutResult(cats);
    expect(l.tier1.map((c) => c.id)).toEqual(["system-caches"]);
    expect(l.tier2.map((c) => c.id)).toEqual(["installers"]);
    expect(l.strips.map((c) => c.id)).toEqual(["old-logs"]);
    expect(l.trash?.id).toBe("trash");
  });

  it("hides empty categories but always keeps the Trash", () => {
    const l = layoutResult([category("dev-files", "cleanable", []), category("trash", "trash", [])]);
    expect(l.tier1).toEqual([]);
    expect(l.strips).toEqual([]);
    expect(l.trash?.id).toBe("trash");
  });

  it("never counts the Trash in the cleanable total", () => {
    expect(cleanableTotal([category("trash", "trash", [item("/t", 10_000)])])).toBe(0);
  });
});

describe("block sizing", () => {
  it("floors the weight at 5% of the cleanable total: 2% is as wide as 5%", () => {
    expect(blockWeight(2_000, 100_000)).toBe(blockWeight(5_000, 100_000));
    expect(blockWeight(60_000, 100_000)).toBe(60_000);
  });

  it("without an expanded category: share = weight, 210 / 160 px, fully opaque", () => {
    expect(blockBox("a", 1, 10, null, null)).toEqual({ share: 10, height: 210, opacity: 1 });
    expect(blockBox("b", 2, 7, null, null)).toEqual({ share: 7, height: 160, opacity: 1 });
  });

  it("expanding in the block's own tier widens it 2.4× and narrows its neighbours to half", () => {
    expect(blockBox("a", 1, 10, "a", 1)).toEqual({ share: 24, height: 230, opacity: 1 });
    expect(blockBox("b", 1, 10, "a", 1)).toEqual({ share: 5, height: 230, opacity: 0.55 });
    expect(blockBox("c", 2, 10, "c", 2)).toEqual({ share: 24, height: 180, opacity: 1 });
  });

  it("expanding in the other tier or a strip shrinks the height only", () => {
    expect(blockBox("b", 2, 10, "a", 1)).toEqual({ share: 10, height: 110, opacity: 0.55 });
    expect(blockBox("a", 1, 10, "s", null)).toEqual({ share: 10, height: 130, opacity: 0.55 });
  });
});

describe("progress bar", () => {
  it("stands at 63.2% after 9 events and at the 95% cap after 27", () => {
    expect(progressFraction(0)).toBe(0);
    expect(progressFraction(9)).toBeCloseTo(0.632, 3);
    expect(progressFraction(27)).toBe(0.95);
    expect(progressFraction(10_000)).toBe(0.95);
  });
});

import { describe, expect, it } from "vitest";
import { category, item, result } from "./fixtures";
import {
  barPercent,
  bytesByPath,
  checkState,
  hasAnyItems,
  largestItem,
  preselect,
  selectedCategoryIds,
  sortedBySize,
  sumBytes,
  toggleCategory,
} from "./selection";

const caches = category("system-caches", "cleanable", [item("/c/a", 300), item("/c/b", 200)]);
const xcode = category("xcode-large", "list-only", [item("/x/a", 1000)]);
const trash = category("trash", "trash", [item("/t/a", 50)], { preselectable: true });
const r = result(caches, xcode, trash);

describe("pre-selection", () => {
  it("ticks pre-selectable categories and never the Trash, whatever its flag", () => {
    expect([...preselect(r)].sort()).toEqual(["/c/a", "/c/b"]);
  });

  it("leaves a category with preselectable false unchecked", () => {
    const sel = preselect(r);
    expect(checkState(xcode, sel)).toBe("none");
    expect(checkState(caches, sel)).toBe("all");
  });
});

describe("toggling a category", () => {
  it("selects all of a partly selected category", () => {
    const sel = toggleCategory(caches, new Set(["/c/a"]));
    expect(checkState(caches, new Set(["/c/a"]))).toBe("some");
    expect(checkState(caches, sel)).toBe("all");
  });

  it("unselects a fully selected category", () => {
    expect(checkState(caches, toggleCategory(caches, new Set(["/c/a", "/c/b"])))).toBe("none");
  });

  it("does nothing for the Trash or a category without items", () => {
    expect([...toggleCategory(trash, new Set())]).toEqual([]);
    expect([...toggleCategory(category("dev-files", "cleanable", []), new Set(["/c/a"]))]).toEqual(["/c/a"]);
  });
});

describe("sums", () => {
  it("counts only paths the scan knows, never the Trash's", () => {
    const map = bytesByPath(r);
    expect(map.has("/t/a")).toBe(false);
    expect(sumBytes(["/c/a", "/x/a", "/t/a", "/unknown"], map)).toBe(1300);
  });

  it("names the categories that hold a selected path", () => {
    expect(selectedCategoryIds(r, new Set(["/x/a", "/t/a"]))).toEqual(["xcode-large"]);
  });

  it("knows an all-empty result", () => {
    expect(hasAnyItems(result(category("a", "cleanable", []), category("trash", "trash", [])))).toBe(false);
    expect(hasAnyItems(result(category("trash", "trash", [item("/t", 1)])))).toBe(true);
  });
});

describe("detail rows", () => {
  it("sorts by size with ties in result order, and finds the first largest item", () => {
    const items = [item("/a", 5), item("/b", 9), item("/c", 9), item("/d", 1)];
    expect(sortedBySize(items).map((i) => i.path)).toEqual(["/b", "/c", "/a", "/d"]);
    expect(largestItem(items)?.path).toBe("/b");
    expect(largestItem([])).toBeNull();
  });

  it("fills each bar to at least 4%", () => {
    expect(barPercent(100, 100)).toBe(100);
    expect(barPercent(1, 100)).toBe(4);
    expect(barPercent(50, 100)).toBe(50);
  });
});

describe("a name that is not UTF-8 beside its look-alike", () => {
  const exact = { ...item("/c/photo\uFFFD.jpg", 300), pathUri: "file:///c/photo%FF.jpg" };
  const lookAlike = { ...item("/c/photo\uFFFD.jpg", 200), pathUri: "file:///c/photo%EF%BF%BD.jpg" };
  const cat = category("system-caches", "cleanable", [exact, lookAlike]);
  const both = result(cat);

  it("selects and counts each by its own reference", () => {
    const sel = preselect(both);
    expect([...sel].sort()).toEqual(["file:///c/photo%EF%BF%BD.jpg", "file:///c/photo%FF.jpg"]);
    expect(sumBytes(["file:///c/photo%FF.jpg"], bytesByPath(both))).toBe(300);
    expect(checkState(cat, new Set(["file:///c/photo%FF.jpg"]))).toBe("some");
  });
});

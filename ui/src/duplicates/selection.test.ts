import { describe, expect, it } from "vitest";
import { dup, group, MB, scan } from "./fixtures";
import { keepPath, reclaimableBytes, sizeByPath, sumBytes, toggled, totalFiles } from "./selection";

describe("keepPath", () => {
  it.each([
    ["no dates: the first", [dup("/a", null), dup("/b", null)], "/a"],
    ["the second is older", [dup("/a", 200), dup("/b", 100)], "/b"],
    ["equal dates: the first of them", [dup("/a", 300), dup("/b", 100), dup("/c", 100)], "/b"],
    ["undated files are passed over", [dup("/a", null), dup("/b", 500)], "/b"],
    ["a date of 0 counts", [dup("/a", 10), dup("/b", 0)], "/b"],
  ])("%s", (_what, files, keep) => {
    expect(keepPath(group(MB, files))).toBe(keep);
  });
});

describe("sums", () => {
  const result = scan([
    group(10 * MB, [dup("/h/Documents/a"), dup("/h/Downloads/a"), dup("/h/Desktop/a")]),
    group(2 * MB, [dup("/h/Music/x"), dup("/h/Movies/x")]),
  ]);

  it("three copies of 10 MB waste 20 MB", () => {
    expect(reclaimableBytes(result)).toBe(22 * MB);
    expect(totalFiles(result)).toBe(5);
  });

  it("sums the selected copies by their group's size, ignoring unknown paths", () => {
    const sizes = sizeByPath(result);
    expect(sumBytes(["/h/Downloads/a", "/h/Movies/x", "/gone"], sizes)).toBe(12 * MB);
  });

  it("toggles one path without touching the set it was given", () => {
    const sel = new Set(["/a"]);
    expect([...toggled(sel, "/b")].sort()).toEqual(["/a", "/b"]);
    expect([...toggled(sel, "/a")]).toEqual([]);
    expect([...sel]).toEqual(["/a"]);
  });
});

describe("a name that is not UTF-8 beside its look-alike", () => {
  const exact = { ...dup("/h/photo\uFFFD.jpg", 100), pathUri: "file:///h/photo%FF.jpg" };
  const lookAlike = { ...dup("/h/photo\uFFFD.jpg", 300), pathUri: "file:///h/photo%EF%BF%BD.jpg" };
  const result = scan([group(3 * MB, [lookAlike, exact])]);

  it("keeps, ticks and sums each copy by its own reference", () => {
    expect(keepPath(result.groups[0]!)).toBe("file:///h/photo%FF.jpg");
    expect(sumBytes(["file:///h/photo%FF.jpg"], sizeByPath(result))).toBe(3 * MB);
    expect([...sizeByPath(result).keys()]).toEqual(["file:///h/photo%EF%BF%BD.jpg", "file:///h/photo%FF.jpg"]);
  });
});

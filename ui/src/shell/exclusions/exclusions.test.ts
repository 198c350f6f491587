import { describe, expect, it } from "vitest";
import { chipLabel, parseExcludes, withAdded, withRemoved } from "./exclusions";

describe("exclusions", () => {
  it.each([
    [null, []],
    ["", []],
    ["{not json", []],
    ['{"a":1}', []],
    ['["/a", 3, null, "/b"]', ["/a", "/b"]],
  ])("reads %s", (raw, list) => {
    expect(parseExcludes(raw)).toEqual(list);
  });

  it("adds once, in order, and never an empty path", () => {
    let l: readonly string[] = [];
    for (const p of ["/h/b", "/h/a", "/h/b", ""]) l = withAdded(l, p);
    expect(l).toEqual(["/h/b", "/h/a"]);
  });

  it("removes every equal entry", () => {
    expect(withRemoved(["/a", "/b", "/a"], "/a")).toEqual(["/b"]);
  });

  it.each([
    ["/Users/ann/Movies/Raw", "Raw"],
    ["/Users/ann/Movies/Raw/", "Raw"],
    ["/", "/"],
  ])("labels %s as %s", (path, label) => {
    expect(chipLabel(path)).toBe(label);
  });
});

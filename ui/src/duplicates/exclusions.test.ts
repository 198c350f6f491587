import { describe, expect, it } from "vitest";
import { parseExcludes } from "./exclusions";

describe("exclusion list", () => {
  it.each([
    [null, []],
    ["not json", []],
    ['{"a":1}', []],
    ['["/a", 3, null, "/b"]', ["/a", "/b"]],
  ])("%s reads as %j", (raw, list) => {
    expect(parseExcludes(raw)).toEqual(list);
  });
});

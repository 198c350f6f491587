import { describe, expect, it } from "vitest";
import { file, folder, MiB } from "./fixtures";
import { adoptChildren, canOpen, cutStack, needsLoad, removeChild } from "./folders";

describe("folders", () => {
  it.each([
    ["a file", file("f", 60 * MiB), false, false],
    ["a folder with kept children", folder("d", [file("f", 60 * MiB)]), false, true],
    ["a folder listed without children but with 12 entries", folder("d", [], { childrenCount: 12 }), true, true],
    ["an empty folder", folder("d", [], { childrenCount: 0 }), false, false],
  ])("%s: needs loading %s, can open %s", (_what, node, load, open) => {
    expect(needsLoad(node)).toBe(load);
    expect(canOpen(node)).toBe(open);
  });

  it("cuts the stack after the chosen entry", () => {
    const a = folder("a", []);
    const b = folder("b", []);
    const c = folder("c", []);
    expect(cutStack([a, b, c], 0)).toEqual([a]);
    expect(cutStack([a, b, c], 1)).toEqual([a, b]);
    expect(cutStack([a, b, c], 2)).toEqual([a, b, c]);
  });

  it("removes exactly one child and leaves the sizes shown alone", () => {
    const home = folder("ann", [file("a", 100 * MiB), file("b", 80 * MiB)]);
    const size = home.sizeBytes;
    const [first] = home.children;
    removeChild(home, first!);
    expect(home.children.map((c) => c.name)).toEqual(["b"]);
    expect(home.sizeBytes).toBe(size);
  });

  it("adopts the children of a later scan of the folder", () => {
    const d = folder("d", [], { childrenCount: 3 });
    adoptChildren(d, folder("d", [file("x", 70 * MiB)]));
    expect(d.children.map((c) => c.name)).toEqual(["x"]);
  });
});

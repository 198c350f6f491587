import { hierarchy, treemap, treemapSquarify } from "d3-hierarchy";
import { describe, expect, it } from "vitest";
import { file, folder, MiB } from "./fixtures";
import { GOLDEN_RATIO, layoutTiles, TILE_GAP, tileAtPoint, type Tile } from "./layout";
import type { LensNode } from "./types";

function overlaps(a: Tile, b: Tile): boolean {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

describe("layoutTiles", () => {
  const home = folder("ann", [file("a", 400 * MiB), file("b", 200 * MiB), file("c", 100 * MiB), file("d", 60 * MiB)]);

  it.each([
    ["no width", 0, 400],
    ["no height", 600, 0],
  ])("draws nothing with %s", (_what, w, h) => {
    expect(layoutTiles(home, w, h)).toEqual([]);
  });

  it("draws nothing for a folder without children", () => {
    expect(layoutTiles(folder("empty", []), 600, 400)).toEqual([]);
  });

  it("gives every child one whole-pixel tile inside the area, none overlapping", () => {
    const tiles = layoutTiles(home, 640, 480);
    expect(tiles.map((t) => t.node.name).sort()).toEqual(["a", "b", "c", "d"]);
    for (const t of tiles) {
      for (const v of [t.x, t.y, t.width, t.height]) expect(Number.isInteger(v)).toBe(true);
      expect(t.x + t.width).toBeLessThanOrEqual(640);
      expect(t.y + t.height).toBeLessThanOrEqual(480);
    }
    for (const a of tiles) for (const b of tiles) if (a !== b) expect(overlaps(a, b)).toBe(false);
  });

  it("keeps a gap between neighbours and sizes tiles by weight", () => {
    const tiles = layoutTiles(home, 640, 480);
    const by = new Map(tiles.map((t) => [t.node.name, t]));
    const area = (n: string) => (by.get(n)?.width ?? 0) * (by.get(n)?.height ?? 0);
    expect(area("a")).toBeGreaterThan(area("b"));
    expect(area("b")).toBeGreaterThan(area("c"));
    expect(area("c")).toBeGreaterThan(area("d"));
    // The gap shows as the area lost to padding: tiles cover less than the whole map.
    const covered = tiles.reduce((s, t) => s + t.width * t.height, 0);
    expect(covered).toBeLessThan(640 * 480);
    expect(covered).toBeGreaterThan(640 * 480 - 640 * TILE_GAP * 4 - 480 * TILE_GAP * 4);
  });

  it("ranks by size whatever the children's order, equal sizes in listing order", () => {
    const f = folder("x", [file("small", 60 * MiB), file("big", 300 * MiB), file("twinA", 100 * MiB), file("twinB", 100 * MiB)]);
    const rank = new Map(layoutTiles(f, 500, 300).map((t) => [t.node.name, t.rank]));
    expect(Object.fromEntries(rank)).toEqual({ big: 0, twinA: 1, twinB: 2, small: 3 });
  });

  it("weighs each tile against the largest: t is the square root of the size ratio", () => {
    const f = folder("x", [file("big", 400 * MiB), file("quarter", 100 * MiB)]);
    const t = new Map(layoutTiles(f, 500, 300).map((x) => [x.node.name, x.t]));
    expect(t.get("big")).toBe(1);
    expect(t.get("quarter")).toBeCloseTo(0.5);
  });

  it("still places a child of size 0", () => {
    const f = folder("x", [file("big", 100 * MiB), file("zero", 0)]);
    const tiles = layoutTiles(f, 500, 300);
    expect(tiles).toHaveLength(2);
    expect(tiles.find((t) => t.node.name === "zero")?.t).toBe(0);
  });

  it("tends to the golden ratio for equal weights", () => {
    const f = folder("x", Array.from({ length: 16 }, (_, i) => file(`f${i}`, 64 * MiB)));
    const tiles = layoutTiles(f, 1600, 1000);
    for (const t of tiles) {
      const r = Math.max(t.width, t.height) / Math.min(t.width, t.height);
      expect(r).toBeLessThan(2.5);
    }
  });
});

/** The same map through d3's whole hierarchy and treemap, as rectangles by path. */
function d3Rects(f: LensNode, width: number, height: number): Map<string, number[]> {
  const root = hierarchy<LensNode>(f, (d) => (d === f ? d.children : undefined))
    .sum((d) => (d === f ? 0 : Math.max(d.sizeBytes, 1)))
    .sort((a, b) => (b.value ?? 0) - (a.value ?? 0));
  treemap<LensNode>().tile(treemapSquarify.ratio(GOLDEN_RATIO)).size([width, height]).paddingInner(TILE_GAP).round(true)(root);
  return new Map(
    (root.children ?? []).map((l) => {
      const r = l as typeof l & { x0: number; y0: number; x1: number; y1: number };
      return [l.data.path, [r.x0, r.y0, Math.max(0, r.x1 - r.x0), Math.max(0, r.y1 - r.y0)]];
    }),
  );
}

describe("layoutTiles against d3's own treemap", () => {
  let seed = 9;
  const rnd = () => ((seed = (seed * 1664525 + 1013904223) >>> 0) / 2 ** 32);
  const sizes: Record<string, () => number[]> = {
    "heavy-tailed, unsorted": () => Array.from({ length: 700 }, () => Math.round(50 * MiB * (1 + 200 * rnd() ** 6))),
    "sorted, with ties": () => Array.from({ length: 300 }, (_, i) => (300 - Math.floor(i / 3)) * MiB),
    "zeros and ones among others": () => [0, 1, 5 * MiB, 1, 0, 80 * MiB, 1, 0],
    "all empty": () => [0, 0, 0],
    "one child": () => [3 * MiB],
  };
  it.each(Object.keys(sizes).flatMap((k) => [[k, 1100, 640], [k, 37, 9], [k, 1, 1]] as const))(
    "gives the same rectangles: %s, %i x %i",
    (kind, w, h) => {
      const f = folder("x", sizes[kind]!().map((s, i) => file(`c${i}`, s)));
      const want = d3Rects(f, w, h);
      const tiles = layoutTiles(f, w, h);
      expect(tiles).toHaveLength(f.children.length);
      for (const t of tiles) expect([t.x, t.y, t.width, t.height], t.node.name).toEqual(want.get(t.node.path));
      // Largest first: a tile's index is its rank.
      tiles.forEach((t, i) => expect(t.rank).toBe(i));
    },
  );
});

describe("tileAtPoint", () => {
  const tiles = layoutTiles(folder("ann", [file("a", 400 * MiB), file("b", 200 * MiB)]), 600, 400);
  const [a, b] = tiles as [Tile, Tile];

  it("finds the tile under the point, and none in the gap or outside", () => {
    expect(tileAtPoint(tiles, a.x + 1, a.y + 1)).toBe(0);
    expect(tileAtPoint(tiles, b.x + b.width - 1, b.y + b.height - 1)).toBe(1);
    const gap = b.x > a.x ? { x: a.x + a.width + TILE_GAP / 2, y: a.y + 1 } : { x: a.x + 1, y: a.y + a.height + TILE_GAP / 2 };
    expect(tileAtPoint(tiles, gap.x, gap.y)).toBeNull();
    expect(tileAtPoint(tiles, -1, -1)).toBeNull();
  });
});

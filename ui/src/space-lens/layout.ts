// The map of one folder: its kept children laid out by d3's squarified treemap.
import { hierarchy, treemap, treemapSquarify } from "d3-hierarchy";
import type { LensNode } from "./types";

/** Target aspect ratio of the squarified tiles. */
export const GOLDEN_RATIO = (1 + Math.sqrt(5)) / 2;
/** Gap between neighbouring tiles, in pixels. */
export const TILE_GAP = 2;

export interface Tile {
  node: LensNode;
  x: number;
  y: number;
  width: number;
  height: number;
  /** Place among the children by size, largest first (0 is the largest). */
  rank: number;
  /** √(size ÷ largest size), 0..1: how heavy the tile is next to the largest. */
  t: number;
}

/** One tile per child of `folder`, in no particular order; empty when there is nothing to draw. */
export function layoutTiles(folder: LensNode, width: number, height: number): Tile[] {
  const kids = folder.children;
  if (width <= 0 || height <= 0 || kids.length === 0) return [];

  // Rank by size, largest first; a stable sort keeps the children's order among equals.
  const order = kids.map((_, i) => i).sort((a, b) => kids[b]!.sizeBytes - kids[a]!.sizeBytes);
  const rankOf = new Map<LensNode, number>();
  order.forEach((i, rank) => rankOf.set(kids[i]!, rank));
  const largest = Math.max(kids[order[0]!]!.sizeBytes, 1);

  // The nodes are the hierarchy's data as they are (no wrapper per child): the folder is the
  // root and its children the leaves, whatever they hold below.
  const root = hierarchy<LensNode>(folder, (d) => (d === folder ? kids : undefined))
    // A leaf weighs at least 1 so an empty file still gets a place; the folder adds nothing.
    .sum((d) => (d === folder ? 0 : Math.max(d.sizeBytes, 1)))
    .sort((a, b) => (b.value ?? 0) - (a.value ?? 0));

  treemap<LensNode>()
    .tile(treemapSquarify.ratio(GOLDEN_RATIO))
    .size([width, height])
    .paddingInner(TILE_GAP)
    .round(true)(root);

  const tiles: Tile[] = [];
  for (const leaf of root.children ?? []) {
    const node = leaf.data;
    const r = leaf as typeof leaf & { x0: number; y0: number; x1: number; y1: number };
    tiles.push({
      node,
      x: r.x0,
      y: r.y0,
      width: Math.max(0, r.x1 - r.x0),
      height: Math.max(0, r.y1 - r.y0),
      rank: rankOf.get(node) ?? 0,
      t: Math.sqrt(Math.max(node.sizeBytes, 0) / largest),
    });
  }
  return tiles;
}

/** Index of the tile under the point (map coordinates), or null over a gap or outside. */
export function tileAtPoint(tiles: readonly Tile[], x: number, y: number): number | null {
  for (let i = 0; i < tiles.length; i += 1) {
    const t = tiles[i]!;
    if (x >= t.x && x < t.x + t.width && y >= t.y && y < t.y + t.height) return i;
  }
  return null;
}

// The map of one folder: its kept children laid out by d3's squarified treemap.
import { treemapSquarify, type HierarchyRectangularNode } from "d3-hierarchy";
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
  /** Place among the children by size, largest first (0 is the largest); also the tile's index. */
  rank: number;
  /** √(size ÷ largest size), 0..1: how heavy the tile is next to the largest. */
  t: number;
}

const squarify = treemapSquarify.ratio(GOLDEN_RATIO);

/** A child as d3's tiling reads (`value`) and writes (`x0`..`y1`) it. */
interface Cell {
  node: LensNode;
  rank: number;
  value: number;
  x0: number;
  y0: number;
  x1: number;
  y1: number;
}

/** True when the list is already in the order a stable sort by `key`, largest first, gives. */
function descending<T>(list: readonly T[], key: (x: T) => number): boolean {
  for (let i = 1; i < list.length; i += 1) if (key(list[i]!) > key(list[i - 1]!)) return false;
  return true;
}

const bySize = (n: LensNode) => n.sizeBytes;
const byValue = (c: Cell) => c.value;

/**
 * One tile per child of `folder`, largest first (a tile's index is its rank); empty when there is
 * nothing to draw.
 *
 * This is what d3's `treemap().tile(treemapSquarify.ratio(GOLDEN_RATIO)).paddingInner(TILE_GAP)
 * .round(true)` gives over `hierarchy(folder).sum(...).sort(...)`, with d3's own squarify doing the
 * tiling: for one level, building the generic hierarchy (a node object per child, three walks over
 * them) cost more than the tiling itself, on the first map a page draws.
 */
export function layoutTiles(folder: LensNode, width: number, height: number): Tile[] {
  const kids = folder.children;
  const n = kids.length;
  if (width <= 0 || height <= 0 || n === 0) return [];

  // Rank by size, largest first; a stable sort keeps the children's order among equals. The back
  // end lists them this way already, so this is usually one pass.
  const ranked = descending(kids, bySize) ? kids : [...kids].sort((a, b) => b.sizeBytes - a.sizeBytes);
  const rankOf = ranked === kids ? null : new Map(ranked.map((node, rank) => [node, rank]));

  // A leaf weighs at least 1 so an empty file still gets a place; the folder adds nothing. d3
  // sums the leaves last to first, then orders them by weight, stably, from the listing order.
  const cells: Cell[] = new Array<Cell>(n);
  let total = 0;
  for (let i = n - 1; i >= 0; i -= 1) {
    const node = kids[i]!;
    const value = +Math.max(node.sizeBytes, 1) || 0;
    cells[i] = { node, rank: rankOf ? (rankOf.get(node) ?? i) : i, value, x0: 0, y0: 0, x1: 0, y1: 0 };
    total += value;
  }
  const ordered = descending(cells, byValue) ? cells : [...cells].sort((a, b) => b.value - a.value);

  // The folder's box widened by half the gap on each side, tiled; then each tile narrowed by half
  // the gap (never below nothing) and its edges rounded to whole pixels, as d3's treemap does.
  const half = TILE_GAP / 2;
  squarify({ children: ordered, value: total } as unknown as HierarchyRectangularNode<unknown>, -half, -half, width + half, height + half);

  const largest = Math.max(ranked[0]!.sizeBytes, 1);
  const tiles: Tile[] = new Array<Tile>(n);
  for (const c of ordered) {
    let x0 = c.x0 + half;
    let y0 = c.y0 + half;
    let x1 = c.x1 - half;
    let y1 = c.y1 - half;
    if (x1 < x0) x0 = x1 = (x0 + x1) / 2;
    if (y1 < y0) y0 = y1 = (y0 + y1) / 2;
    x0 = Math.round(x0);
    y0 = Math.round(y0);
    x1 = Math.round(x1);
    y1 = Math.round(y1);
    tiles[c.rank] = {
      node: c.node,
      x: x0,
      y: y0,
      width: Math.max(0, x1 - x0),
      height: Math.max(0, y1 - y0),
      rank: c.rank,
      t: Math.sqrt(Math.max(c.node.sizeBytes, 0) / largest),
    };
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

// Paints every tile's box on one canvas. Thousands of tiles as page elements cost a second of
// style and layout work; on a canvas they cost a few milliseconds. Tiles that carry text, and the
// selected, hovered and focused one, are still page elements drawn over their painted box.
import type { Tile } from "./layout";
import { tileShade, weightPct, type TileShade } from "./tileLook";

type Rgb = readonly [number, number, number];

/** "#rgb" or "#rrggbb" as 0..1 channels; null for anything else. */
export function parseHex(text: string): Rgb | null {
  const m = /^#([0-9a-f]{3}|[0-9a-f]{6})$/i.exec(text.trim());
  if (!m?.[1]) return null;
  const h = m[1].length === 3 ? [...m[1]].map((c) => c + c).join("") : m[1];
  return [0, 2, 4].map((i) => parseInt(h.slice(i, i + 2), 16) / 255) as unknown as Rgb;
}

const toLinear = (c: number) => (c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);
const fromLinear = (c: number) => (c <= 0.0031308 ? 12.92 * c : 1.055 * c ** (1 / 2.4) - 0.055);

function toOklab([r0, g0, b0]: Rgb): Rgb {
  const [r, g, b] = [toLinear(r0), toLinear(g0), toLinear(b0)];
  const l = Math.cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const m = Math.cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const s = Math.cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return [
    0.2104542553 * l + 0.793617785 * m - 0.0040720468 * s,
    1.9779984951 * l - 2.428592205 * m + 0.4505937099 * s,
    0.0259040371 * l + 0.7827717662 * m - 0.808675766 * s,
  ];
}

function fromOklab([L, a, b]: Rgb): Rgb {
  const l = (L + 0.3963377774 * a + 0.2158037573 * b) ** 3;
  const m = (L - 0.1055613458 * a - 0.0638541728 * b) ** 3;
  const s = (L - 0.0894841775 * a - 1.291485548 * b) ** 3;
  return [
    4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
    -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
    -0.0041960863 * l - 0.7034186147 * m + 1.707614701 * s,
  ].map((c) => fromLinear(c)) as unknown as Rgb;
}

/** What `color-mix(in oklab, a pct%, b)` gives, as "rgb(r g b)". */
export function mixOklab(a: Rgb, pct: number, b: Rgb): string {
  const p = pct / 100;
  const [x, y] = [toOklab(a), toOklab(b)];
  const mixed = fromOklab([0, 1, 2].map((i) => x[i]! * p + y[i]! * (1 - p)) as unknown as Rgb);
  const byte = (c: number) => Math.round(Math.min(1, Math.max(0, c)) * 255);
  return `rgb(${byte(mixed[0])} ${byte(mixed[1])} ${byte(mixed[2])})`;
}

/** Background and border of each shade, indexed by `shadeIndex`. */
export type Palette = readonly { background: string; border: string }[];

/** The shades a map uses, in `shadeIndex` order: the largest, the second, then 3% to 9% by weight. */
export const SHADES: readonly TileShade[] = [tileShade(0, 1), tileShade(1, 1), ...[3, 4, 5, 6, 7, 8, 9].map((pct) => ({ ...tileShade(2, 0), pct }))];

/** Index into `SHADES` of a tile's shade, without building it (thousands of tiles per paint). */
export const shadeIndex = (rank: number, t: number) => (rank < 2 ? rank : weightPct(t) - 1);

/** The tile colours of the theme in force on `el`; null when a token is not a plain hex colour. */
export function readPalette(el: Element): Palette | null {
  const css = getComputedStyle(el);
  const token = (name: string) => parseHex(css.getPropertyValue(name));
  const [bg, fg, primary, accent2] = [token("--background"), token("--foreground"), token("--primary"), token("--accent2")];
  if (!bg || !fg || !primary || !accent2) return null;
  return SHADES.map((shade) => {
    const ink = shade.token === "--primary" ? primary : shade.token === "--accent2" ? accent2 : fg;
    return { background: mixOklab(ink, shade.pct, bg), border: mixOklab(ink, shade.pct + shade.borderExtra, bg) };
  });
}

/** Corner radius of a tile, as the page elements draw it. */
export const tileRadius = (width: number, height: number) => (width >= 24 && height >= 24 ? 6 : 2);

/** Draws every tile with some extent on `ctx` (in CSS pixels): a 1 px border, then the fill inside it, batched by colour. */
export function paintTiles(ctx: CanvasRenderingContext2D, tiles: readonly Tile[], palette: Palette): void {
  const groups: Tile[][] = palette.map(() => []);
  for (const tile of tiles) if (tile.width > 0 && tile.height > 0) groups[shadeIndex(tile.rank, tile.t)]!.push(tile);
  // Rounding costs; on a tile a few pixels wide a 2 px corner is not to be seen anyway.
  const round = typeof ctx.roundRect === "function";
  const box = (x: number, y: number, w: number, h: number, r: number) => {
    if (round && w >= 8 && h >= 8) ctx.roundRect(x, y, w, h, r);
    else ctx.rect(x, y, w, h);
  };
  // Neighbours never touch (the layout keeps a gap), so all borders can go first.
  groups.forEach((list, i) => {
    ctx.beginPath();
    for (const t of list) box(t.x, t.y, t.width, t.height, tileRadius(t.width, t.height));
    ctx.fillStyle = palette[i]!.border;
    ctx.fill();
  });
  groups.forEach((list, i) => {
    ctx.beginPath();
    for (const t of list) if (t.width > 2 && t.height > 2) box(t.x + 1, t.y + 1, t.width - 2, t.height - 2, tileRadius(t.width, t.height) - 1);
    ctx.fillStyle = palette[i]!.background;
    ctx.fill();
  });
}

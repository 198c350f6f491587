// How a tile looks: its colours by rank and weight, and what fits inside it.

export interface TileColours {
  background: string;
  border: string;
  /** Colour of the size line. */
  size: string;
}

const mix = (token: string, pct: number, base: string) => `color-mix(in oklab, var(${token}) ${pct}%, var(${base}))`;

/** The ink a tile is tinted with, how much of it the fill takes, and how much more the border. */
export interface TileShade {
  token: "--primary" | "--accent2" | "--foreground";
  pct: number;
  borderExtra: number;
}

/** How much text colour the fill of a tile below the first two takes: 3% to 9% by weight. */
export const weightPct = (t: number) => Math.round(3 + 6 * Math.min(1, Math.max(0, t)));

/** The largest tile in primary, the second in the second accent, the rest in shades of the text colour. */
export function tileShade(rank: number, t: number): TileShade {
  if (rank === 0) return { token: "--primary", pct: 17, borderExtra: 9 };
  if (rank === 1) return { token: "--accent2", pct: 15, borderExtra: 9 };
  return { token: "--foreground", pct: weightPct(t), borderExtra: 3 };
}

export function tileColours(rank: number, t: number): TileColours {
  const s = tileShade(rank, t);
  const size = s.token === "--foreground" ? "var(--muted-foreground)" : mix(s.token, 78, "--foreground");
  return { background: mix(s.token, s.pct, "--background"), border: mix(s.token, s.pct + s.borderExtra, "--background"), size };
}

export interface TileContent {
  text: boolean;
  icon: boolean;
  count: boolean;
}

/** Whether a tile is big enough for its name and size (62 × 30 px). */
export const hasText = (width: number, height: number) => width >= 62 && height >= 30;

/** Name and size from 62 × 30 px, the icon from 92 × 54, a folder's item count from 120 × 74. */
export function tileContent(width: number, height: number, isDir: boolean, childrenCount: number): TileContent {
  const fits = (w: number, h: number) => width >= w && height >= h;
  return {
    text: hasText(width, height),
    icon: fits(92, 54),
    count: isDir && childrenCount > 0 && fits(120, 74),
  };
}

export const HOVER_OFFSET = 14;
const CARD_ROOM_X = 292;
const CARD_ROOM_Y = 78;

/** The hover card sits 14 px right of and below the pointer, held inside the map. */
export function hoverCardPosition(x: number, y: number, mapWidth: number, mapHeight: number): { left: number; top: number } {
  return {
    left: Math.min(x + HOVER_OFFSET, Math.max(0, mapWidth - CARD_ROOM_X)),
    top: Math.min(y + HOVER_OFFSET, Math.max(0, mapHeight - CARD_ROOM_Y)),
  };
}

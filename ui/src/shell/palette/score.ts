// How the palette ranks its entries against what was typed.

/**
 * A label containing the query scores 2000 minus where it starts, plus 500 at the very start;
 * otherwise the query's characters in order score one each; null drops the entry.
 */
export function paletteScore(query: string, label: string): number | null {
  const q = query.trim().toLowerCase();
  const l = label.toLowerCase();
  const at = l.indexOf(q);
  if (at >= 0) return 2000 - at + (at === 0 ? 500 : 0);
  let from = 0;
  for (const ch of q) {
    const found = l.indexOf(ch, from);
    if (found < 0) return null;
    from = found + ch.length;
  }
  return q.length;
}

/** Entries that match, best first; equal scores keep their listed order. An empty query keeps all. */
export function rankEntries<T>(entries: readonly T[], query: string, label: (e: T) => string): T[] {
  if (query.trim() === "") return [...entries];
  return entries
    .map((e, i) => ({ e, i, s: paletteScore(query, label(e)) }))
    .filter((x): x is { e: T; i: number; s: number } => x.s !== null)
    .sort((a, b) => b.s - a.s || a.i - b.i)
    .map((x) => x.e);
}

/** The highlight after Up or Down: wraps around at both ends. */
export function stepHighlight(index: number, count: number, delta: 1 | -1): number {
  if (count === 0) return 0;
  return (index + delta + count) % count;
}

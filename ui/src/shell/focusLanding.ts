// Where keyboard focus goes when the thing that held it may be gone: the same thing when it is
// still there, else what took its place in the order it had, else what stood before it.

/**
 * `key` itself when `now` still has it; else the first key that followed it in `before` and is
 * still in `now` (the next row moved up into its place); else the nearest one before it that is
 * still there; null when none is (or when `key` had no place in `before` and is gone).
 */
export function nearestSurvivor(before: readonly string[], key: string, now: readonly string[]): string | null {
  const present = new Set(now);
  if (present.has(key)) return key;
  const at = before.indexOf(key);
  if (at < 0) return null;
  for (let i = at + 1; i < before.length; i += 1) {
    const k = before[i];
    if (k !== undefined && present.has(k)) return k;
  }
  for (let i = at - 1; i >= 0; i -= 1) {
    const k = before[i];
    if (k !== undefined && present.has(k)) return k;
  }
  return null;
}

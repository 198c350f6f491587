// The panel asks for a new disk measurement at most once a minute.

export const BREAKDOWN_REFRESH_MS = 60_000;

/** A gate that lets a request through when none passed in the last `gapMs` (by `now()`). */
export function makeThrottle(gapMs: number, now: () => number = Date.now): () => boolean {
  let last: number | null = null;
  return () => {
    const t = now();
    if (last !== null && t - last < gapMs) return false;
    last = t;
    return true;
  };
}

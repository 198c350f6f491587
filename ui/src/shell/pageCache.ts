// What a view keeps for the page's life (its last results), so that leaving the view and coming
// back shows them again. Nothing of it is stored.
import { useEffect } from "react";

export interface PageCache<T> {
  get: () => T | null;
  set: (value: T | null) => void;
}

export function pageCache<T>(): PageCache<T> {
  let kept: T | null = null;
  return {
    get: () => kept,
    set: (value) => {
      kept = value;
    },
  };
}

/**
 * Keeps `value` after every render that gives one, forgets it on null, and leaves the cache as
 * it is on undefined (a scan running, an error shown: coming back still shows the last results).
 */
export function useKeptInPage<T>(cache: PageCache<T>, value: T | null | undefined): void {
  useEffect(() => {
    if (value !== undefined) cache.set(value);
  }, [cache, value]);
}

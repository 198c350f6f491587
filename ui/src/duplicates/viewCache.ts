// The last results and selection, kept for the page's life so that coming back shows them.
import type { DuplicateScan } from "./types";

export interface DuplicatesCache {
  result: DuplicateScan;
  selection: ReadonlySet<string>;
}

let cached: DuplicatesCache | null = null;

export const viewCache = {
  get: (): DuplicatesCache | null => cached,
  set: (v: DuplicatesCache | null): void => {
    cached = v;
  },
};

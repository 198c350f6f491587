// The last map, kept for the page's life so that coming back to the view shows it again.
import type { LensNode } from "./types";

export interface LensCache {
  stack: LensNode[];
  selected: LensNode | null;
}

let cached: LensCache | null = null;

export const viewCache = {
  get: (): LensCache | null => cached,
  set: (v: LensCache | null): void => {
    cached = v;
  },
};

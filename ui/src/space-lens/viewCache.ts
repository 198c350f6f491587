// The last map, kept for the page's life so that coming back to the view shows it again.
import { pageCache } from "../shell/pageCache";
import type { LensNode } from "./types";

export interface LensCache {
  stack: LensNode[];
  selected: LensNode | null;
}

export const viewCache = pageCache<LensCache>();

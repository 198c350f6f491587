// The last results and selection, kept for the page's life so that coming back shows them.
import { pageCache } from "../shell/pageCache";
import type { DuplicateScan } from "./types";

export interface DuplicatesCache {
  result: DuplicateScan;
  selection: ReadonlySet<string>;
}

export const viewCache = pageCache<DuplicatesCache>();

// What the view keeps while the page lives, so leaving Smart Clean and coming back shows the
// same results, selection and cleaned state.
import { pageCache } from "../shell/pageCache";
import type { ScanResult } from "./types";

export interface ResultState {
  result: ScanResult;
  selection: ReadonlySet<string>;
  expandedId: string | null;
  trashSize: number;
  emptied: boolean;
  cleaned: boolean;
  cleanedTotal: number;
  cleanedIds: ReadonlySet<string>;
}

export const viewCache = pageCache<ResultState>();

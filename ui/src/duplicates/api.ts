// The commands only Duplicates calls.
import { invoke } from "../shell/bridge";
import { worded } from "../shell/commands";
import type { DuplicateScan } from "./types";

/** Always the default root and size floor; the caller passes the stored exclusion list. */
export const scanDuplicates = (excludes: readonly string[]) =>
  invoke<DuplicateScan>("scan_duplicates", { root: null, minBytes: null, excludes: [...excludes] });
export const trashSelected = (paths: string[]) => worded(invoke<string[]>("trash_selected", { paths }));

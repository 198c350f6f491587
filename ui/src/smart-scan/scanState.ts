// Smart Clean's state as one reducer: the scan's progress, the results (which are what the view
// cache keeps), the open dialog and the running removal (the shell's removal fields).
import { removalReducer, type RemovalAction, type RemovalState } from "../shell/removal";
import type { ScanProgress } from "../shell/types";
import { isTrash } from "./layout";
import { preselect, toggleCategory } from "./selection";
import type { ScanResult } from "./types";
import type { ResultState } from "./viewCache";

export type Status = "idle" | "scanning" | "results" | "error";
export type DialogKind = "none" | "clean" | "empty";

export interface ScanState extends RemovalState {
  status: Status;
  scanError: string;
  progress: ScanProgress | null;
  events: number;
  results: ResultState | null;
  dialog: DialogKind;
}

export type ScanAction =
  | { type: "scanStarted" }
  | { type: "progress"; payload: ScanProgress }
  | { type: "scanDone"; result: ScanResult }
  | { type: "scanFailed"; message: string }
  | { type: "toggle"; id: string }
  | { type: "expand"; id: string }
  | { type: "collapse" }
  | { type: "dialog"; dialog: DialogKind }
  | { type: "cleaned"; bytes: number; ids: readonly string[] }
  | { type: "putBack" }
  | { type: "trashSized"; bytes: number }
  | { type: "emptied"; trashSize: number }
  | RemovalAction;

/** A view mounted while the cache holds results starts in them. */
export function initialState(cached: ResultState | null): ScanState {
  return {
    status: cached ? "results" : "idle",
    scanError: "",
    progress: null,
    events: 0,
    results: cached,
    dialog: "none",
    busy: false,
    undoable: false,
    errorNotice: null,
  };
}

/** Cleanable pre-selected, the Trash size from its category, collapsed, nothing cleaned yet. */
export function takeResult(result: ScanResult): ResultState {
  return {
    result,
    selection: preselect(result),
    expandedId: null,
    trashSize: result.categories.find(isTrash)?.totalBytes ?? 0,
    emptied: false,
    cleaned: false,
    cleanedTotal: 0,
    cleanedIds: new Set(),
  };
}

function withResults(s: ScanState, change: (r: ResultState) => ResultState): ScanState {
  return s.results ? { ...s, results: change(s.results) } : s;
}

export function scanReducer(s: ScanState, a: ScanAction): ScanState {
  switch (a.type) {
    case "scanStarted":
      return { ...s, status: "scanning", scanError: "", errorNotice: null, undoable: false, progress: null, events: 0 };
    case "progress":
      return s.status === "scanning" ? { ...s, progress: a.payload, events: s.events + 1 } : s;
    case "scanDone":
      return { ...s, status: "results", results: takeResult(a.result) };
    case "scanFailed":
      return { ...s, status: "error", scanError: a.message };
    case "toggle":
      // Once cleaned, the choice is history: the checkboxes are disabled.
      return withResults(s, (r) => {
        const c = r.result.categories.find((x) => x.id === a.id);
        return !c || r.cleaned ? r : { ...r, selection: toggleCategory(c, r.selection) };
      });
    case "expand":
      return withResults(s, (r) => ({ ...r, expandedId: r.expandedId === a.id ? null : a.id }));
    case "collapse":
      return withResults(s, (r) => ({ ...r, expandedId: null }));
    case "dialog":
      return { ...s, dialog: a.dialog };
    case "opStarted":
      return removalReducer({ ...s, dialog: "none" }, a);
    case "cleaned":
      return withResults(s, (r) => ({ ...r, cleaned: true, cleanedTotal: a.bytes, cleanedIds: new Set(a.ids) }));
    case "putBack":
      // What was cleaned is back on disk: the blocks show their sizes and can be chosen again.
      return withResults(s, (r) => ({ ...r, cleaned: false, cleanedTotal: 0, cleanedIds: new Set() }));
    case "trashSized":
      return withResults(s, (r) => ({ ...r, trashSize: a.bytes, emptied: false }));
    case "emptied":
      return withResults(s, (r) => ({ ...r, trashSize: a.trashSize, emptied: true }));
    default:
      // The removal's own actions.
      return removalReducer(s, a);
  }
}

// The Duplicates view's state as one reducer: the scan with its progress, the result and the
// selection (which are what the view cache keeps), the open confirmation and the removal (the
// shell's removal fields).
import { NO_REMOVAL, removalReducer, type RemovalAction, type RemovalState } from "../shell/removal";
import { toggled } from "./selection";
import type { DupProgress, DuplicateScan } from "./types";
import type { DuplicatesCache } from "./viewCache";

export type DupStatus = "idle" | "scanning" | "results" | "error";

export interface DupState extends RemovalState {
  status: DupStatus;
  result: DuplicateScan | null;
  selection: ReadonlySet<string>;
  progress: DupProgress | null;
  /** The failed scan's message. */
  error: string;
  confirmOpen: boolean;
}

export type DupAction =
  | { type: "scanStarted" }
  | { type: "progress"; payload: DupProgress }
  | { type: "scanDone"; result: DuplicateScan }
  | { type: "scanFailed"; message: string }
  | { type: "toggle"; path: string }
  | { type: "confirm"; open: boolean }
  | RemovalAction;

const NO_SELECTION: ReadonlySet<string> = new Set();

/** A view mounted while the cache holds a result starts in it, selection included. */
export function initialDupState(cached: DuplicatesCache | null): DupState {
  return {
    ...NO_REMOVAL,
    status: cached ? "results" : "idle",
    result: cached?.result ?? null,
    selection: cached?.selection ?? NO_SELECTION,
    progress: null,
    error: "",
    confirmOpen: false,
  };
}

export function dupReducer(s: DupState, a: DupAction): DupState {
  switch (a.type) {
    case "scanStarted":
      // The notice of a removal stays through the scan that follows it; its error does not.
      return { ...s, status: "scanning", progress: null, error: "", errorNotice: null };
    case "progress":
      return { ...s, progress: a.payload };
    case "scanDone":
      // Nothing is ever ticked for the user, not even again after a fresh scan.
      return { ...s, status: "results", result: a.result, selection: NO_SELECTION };
    case "scanFailed":
      return { ...s, status: "error", error: a.message };
    case "toggle":
      return { ...s, selection: toggled(s.selection, a.path) };
    case "confirm":
      return { ...s, confirmOpen: a.open };
    default:
      // The removal's own actions.
      return removalReducer(s, a);
  }
}

/** What the page keeps: the result and selection in results, nothing once idle, else as it was. */
export function keptInPage(s: DupState): DuplicatesCache | null | undefined {
  if (s.status === "results" && s.result) return { result: s.result, selection: s.selection };
  return s.status === "idle" ? null : undefined;
}

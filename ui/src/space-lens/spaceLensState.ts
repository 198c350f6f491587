// The Disk Map's state as one reducer: the scan with its progress, the folder stack, the chosen
// and hovered tiles, the item waiting for confirmation and the removal (the shell's removal
// fields). The tree itself is shared with the view cache and changed in place by the hook
// (`folders.ts`); `version` counts those changes so the map draws again.
import { NO_REMOVAL, removalReducer, type RemovalAction, type RemovalState } from "../shell/removal";
import type { ScanProgress } from "../shell/types";
import { cutStack } from "./folders";
import type { LensNode } from "./types";
import type { LensCache } from "./viewCache";

export type LensStatus = "idle" | "scanning" | "ready" | "error";

export interface LensState extends RemovalState {
  status: LensStatus;
  /** The failed scan's message. */
  error: string;
  progress: { last: ScanProgress | null; count: number };
  stack: LensNode[];
  selected: LensNode | null;
  hovered: LensNode | null;
  /** A folder being loaded (opened, or read again after an Undo). */
  loading: boolean;
  /** The folder the item just moved was taken from, while its removal can be undone. */
  undoFolder: LensNode | null;
  /** The item whose move to the Trash waits for confirmation. */
  pending: LensNode | null;
  version: number;
}

export type LensAction =
  | { type: "scanStarted" }
  | { type: "progress"; payload: ScanProgress }
  | { type: "scanDone"; root: LensNode; cancelled: boolean }
  | { type: "scanFailed"; message: string }
  | { type: "select"; node: LensNode | null }
  | { type: "hover"; node: LensNode | null }
  | { type: "loading" }
  | { type: "loadEnded" }
  | { type: "loadFailed"; notice: string }
  | { type: "opened"; node: LensNode }
  | { type: "wentTo"; index: number }
  | { type: "pending"; node: LensNode | null }
  | { type: "childRemoved"; node: LensNode; folder: LensNode; moved: number }
  | { type: "refreshed" }
  | RemovalAction;

/** The back end answers a cancelled walk with "Scan annulé". */
export function isCancelAnswer(message: string): boolean {
  return message.toLowerCase().includes("annul");
}

/** A view mounted while the cache holds a map starts in it, the chosen tile included. */
export function initialLensState(cached: LensCache | null): LensState {
  return {
    ...NO_REMOVAL,
    status: cached ? "ready" : "idle",
    error: "",
    progress: { last: null, count: 0 },
    stack: cached?.stack ?? [],
    selected: cached?.selected ?? null,
    hovered: null,
    loading: false,
    undoFolder: null,
    pending: null,
    version: 0,
  };
}

/** Another folder shown: nothing in it is chosen or hovered yet. */
const unpicked = { selected: null, hovered: null } as const;

export function lensReducer(s: LensState, a: LensAction): LensState {
  switch (a.type) {
    case "scanStarted":
      // A new scan ends the last removal's Undo and error, and what was chosen.
      return {
        ...s,
        ...unpicked,
        status: "scanning",
        error: "",
        errorNotice: null,
        undoable: false,
        undoFolder: null,
        progress: { last: null, count: 0 },
      };
    case "progress":
      return { ...s, progress: { last: a.payload, count: s.progress.count + 1 } };
    case "scanDone":
      // A cancel that reached the back end before the walk began still means the user asked to stop.
      return a.cancelled ? { ...s, status: "idle" } : { ...s, status: "ready", stack: [a.root] };
    case "scanFailed":
      return isCancelAnswer(a.message) ? { ...s, status: "idle" } : { ...s, status: "error", error: a.message };
    case "select":
      return { ...s, selected: a.node };
    case "hover":
      return { ...s, hovered: a.node };
    case "loading":
      return { ...s, loading: true };
    case "loadEnded":
      return { ...s, loading: false };
    case "loadFailed":
      return { ...s, loading: false, errorNotice: a.notice };
    case "opened":
      return { ...s, ...unpicked, loading: false, stack: [...s.stack, a.node] };
    case "wentTo":
      return { ...s, ...unpicked, stack: cutStack(s.stack, a.index) };
    case "pending":
      return { ...s, pending: a.node };
    case "opStarted":
      return removalReducer({ ...s, undoFolder: null }, a);
    case "childRemoved":
      // Only what actually moved can be put back.
      return {
        ...s,
        selected: s.selected === a.node ? null : s.selected,
        hovered: null,
        version: s.version + 1,
        undoFolder: a.moved > 0 ? a.folder : s.undoFolder,
      };
    case "refreshed":
      return { ...s, ...unpicked, version: s.version + 1 };
    case "undoEnded":
      return removalReducer({ ...s, undoFolder: null }, a);
    default:
      // The removal's own actions.
      return removalReducer(s, a);
  }
}

/** What the page keeps: the map in ready, nothing once idle, else as it was. */
export function keptInPage(s: LensState): LensCache | null | undefined {
  if (s.status === "ready" && s.stack.length > 0) return { stack: s.stack, selected: s.selected };
  return s.status === "idle" ? null : undefined;
}

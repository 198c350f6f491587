// The Applications view's state as one reducer: the list and its order, the open application
// with its leftovers and (for a package) what its removal takes along, the confirmation, and the
// uninstall (the shell's removal fields). Applications are told apart by `pathRef`, which is
// also what goes back to the back end.
import type { Locale } from "../shell/dictionary";
import { nearestSurvivor } from "../shell/focusLanding";
import { pathRef } from "../shell/pathRef";
import { NO_REMOVAL, removalReducer, type RemovalAction, type RemovalState } from "../shell/removal";
import type { ListingStatus } from "../shell/useListing";
import { sortApps, withoutApp } from "./appList";
import { initialTicks, toggled } from "./leftovers";
import { isPackageManaged } from "./removal";
import type { AppEntry, RemovalPreview, Residue, SortOrder } from "./types";

export interface UninstallerState extends RemovalState {
  apps: AppEntry[];
  order: SortOrder;
  /** The open application's reference; null while the list shows. */
  openPath: string | null;
  /**
   * The row the list gives focus to when it shows again after the detail: the application that
   * was open, or the one that took its place once it was uninstalled.
   */
  returnTo: string | null;
  residues: Residue[];
  residueStatus: ListingStatus;
  residueError: string;
  ticks: ReadonlySet<string>;
  confirming: boolean;
  /** The Undo action's error, told on the list (the uninstall's own shows on the detail). */
  undoError: string | null;
  preview: RemovalPreview | null;
  previewStatus: ListingStatus;
  previewError: string;
}

export type UninstallerAction =
  | { type: "listed"; apps: AppEntry[] }
  | { type: "order"; order: SortOrder }
  | { type: "opened"; app: AppEntry }
  | { type: "residuesFound"; ref: string; residues: Residue[] }
  | { type: "residuesFailed"; ref: string; message: string }
  | { type: "previewFound"; ref: string; preview: RemovalPreview }
  | { type: "previewFailed"; ref: string; message: string }
  | { type: "closed" }
  | { type: "toggle"; path: string }
  | { type: "confirm"; open: boolean }
  | { type: "uninstalled"; ref: string; locale: Locale }
  | { type: "undoFailed"; message: string }
  | RemovalAction;

const NO_TICKS: ReadonlySet<string> = new Set();

export const INITIAL_UNINSTALLER: UninstallerState = {
  ...NO_REMOVAL,
  apps: [],
  order: "size",
  openPath: null,
  returnTo: null,
  residues: [],
  residueStatus: "loading",
  residueError: "",
  ticks: NO_TICKS,
  confirming: false,
  undoError: null,
  preview: null,
  previewStatus: "ready",
  previewError: "",
};

/** The answer is for the application open now; one for another (or none) is dropped. */
function forOpen(s: UninstallerState, ref: string, change: () => Partial<UninstallerState>): UninstallerState {
  return s.openPath === ref ? { ...s, ...change() } : s;
}

export function uninstallerReducer(s: UninstallerState, a: UninstallerAction): UninstallerState {
  switch (a.type) {
    case "listed":
      return { ...s, apps: a.apps };
    case "order":
      return { ...s, order: a.order };
    case "opened":
      // A package's removal is previewed; anything else has nothing to ask.
      return {
        ...s,
        openPath: pathRef(a.app),
        residues: [],
        ticks: NO_TICKS,
        residueStatus: "loading",
        residueError: "",
        errorNotice: null,
        preview: null,
        previewError: "",
        previewStatus: isPackageManaged(a.app) ? "loading" : "ready",
      };
    case "residuesFound":
      return forOpen(s, a.ref, () => ({ residues: a.residues, ticks: initialTicks(a.residues), residueStatus: "ready" }));
    case "residuesFailed":
      return forOpen(s, a.ref, () => ({ residueError: a.message, residueStatus: "error" }));
    case "previewFound":
      return forOpen(s, a.ref, () => ({ preview: a.preview, previewStatus: "ready" }));
    case "previewFailed":
      return forOpen(s, a.ref, () => ({ previewError: a.message, previewStatus: "error" }));
    case "closed":
      return { ...s, returnTo: s.openPath, openPath: null, confirming: false, errorNotice: null };
    case "toggle":
      return { ...s, ticks: toggled(s.ticks, a.path) };
    case "confirm":
      return { ...s, confirming: a.open };
    case "opStarted":
      return removalReducer({ ...s, confirming: false, undoError: null }, a);
    case "uninstalled": {
      // The list comes back without the application; focus lands where it stood, in the order shown.
      const left = withoutApp(s.apps, a.ref);
      const keys = (list: readonly AppEntry[]) => sortApps(list, s.order, a.locale).map(pathRef);
      return { ...s, apps: left, openPath: null, returnTo: nearestSurvivor(keys(s.apps), a.ref, keys(left)) };
    }
    case "undoFailed":
      return { ...s, undoError: a.message };
    default:
      // The removal's own actions.
      return removalReducer(s, a);
  }
}

// Privacy's state as one reducer: the browsers' listing, the ticked items, the open
// confirmation and the removal (the shell's removal fields).
import { NO_REMOVAL, removalReducer, type RemovalAction, type RemovalState } from "../shell/removal";
import { keepAvailable, toggleKey } from "./selection";
import type { BrowserPrivacy } from "./types";

export type PrivacyStatus = "loading" | "ready" | "error";

export interface PrivacyState extends RemovalState {
  status: PrivacyStatus;
  browsers: BrowserPrivacy[];
  loadError: string;
  selection: ReadonlySet<string>;
  confirmOpen: boolean;
}

export type PrivacyAction =
  | { type: "loadStarted"; quiet: boolean }
  | { type: "loaded"; browsers: BrowserPrivacy[] }
  | { type: "loadFailed"; message: string }
  | { type: "toggle"; key: string }
  | { type: "confirm"; open: boolean }
  | { type: "cleaned" }
  | RemovalAction;

const NO_SELECTION: ReadonlySet<string> = new Set();

export const INITIAL_PRIVACY: PrivacyState = {
  ...NO_REMOVAL,
  status: "loading",
  browsers: [],
  loadError: "",
  selection: NO_SELECTION,
  confirmOpen: false,
};

export function privacyReducer(s: PrivacyState, a: PrivacyAction): PrivacyState {
  switch (a.type) {
    case "loadStarted":
      // A first load and "Try again" show the loading layout; a refresh keeps the page on screen.
      return { ...s, status: a.quiet ? s.status : "loading", errorNotice: null };
    case "loaded":
      // A browser that started running, or an item that is gone, drops out of the selection.
      return { ...s, status: "ready", browsers: a.browsers, selection: keepAvailable(s.selection, a.browsers) };
    case "loadFailed":
      return { ...s, status: "error", loadError: a.message };
    case "toggle":
      return { ...s, selection: toggleKey(s.selection, a.key) };
    case "confirm":
      return { ...s, confirmOpen: a.open };
    case "cleaned":
      return { ...s, selection: NO_SELECTION };
    default:
      // The removal's own actions.
      return removalReducer(s, a);
  }
}

// The Startup view's state as one reducer: the items, the rows being switched or moved with
// their errors, the applications' icons and the removal (the shell's removal fields).
import { NO_REMOVAL, removalReducer, type RemovalAction, type RemovalState } from "../shell/removal";
import { withItem, withoutItem } from "./items";
import type { StartupItem } from "./types";

export interface StartupState extends RemovalState {
  items: StartupItem[];
  /** The rows whose switch or removal is under way. */
  busyIds: ReadonlySet<string>;
  /** A row's failed switch, by item id. */
  rowErrors: ReadonlyMap<string, string>;
  /** An application's icon, by its path. */
  icons: ReadonlyMap<string, string>;
}

export type StartupAction =
  | { type: "listed"; items: StartupItem[] }
  | { type: "switchStarted"; item: StartupItem }
  | { type: "switched"; id: string; item: StartupItem }
  | { type: "switchFailed"; item: StartupItem; message: string }
  | { type: "rowBusy"; id: string; busy: boolean }
  | { type: "trashed"; id: string }
  | { type: "iconFound"; path: string; image: string }
  | RemovalAction;

export const INITIAL_STARTUP: StartupState = {
  ...NO_REMOVAL,
  items: [],
  busyIds: new Set(),
  rowErrors: new Map(),
  icons: new Map(),
};

function withBusy(ids: ReadonlySet<string>, id: string, busy: boolean): ReadonlySet<string> {
  const next = new Set(ids);
  if (busy) next.add(id);
  else next.delete(id);
  return next;
}

export function startupReducer(s: StartupState, a: StartupAction): StartupState {
  switch (a.type) {
    case "listed":
      return { ...s, items: a.items };
    case "switchStarted": {
      // The row shows the wanted state at once, and its last error goes.
      const rowErrors = new Map(s.rowErrors);
      rowErrors.delete(a.item.id);
      return {
        ...s,
        items: withItem(s.items, a.item.id, { ...a.item, enabled: !a.item.enabled }),
        busyIds: withBusy(s.busyIds, a.item.id, true),
        rowErrors,
      };
    }
    case "switched":
      // What the system reports after the change replaces the wanted state.
      return { ...s, items: withItem(s.items, a.id, a.item) };
    case "switchFailed":
      // The row as it was before the switch, with the error under it.
      return {
        ...s,
        items: withItem(s.items, a.item.id, a.item),
        rowErrors: new Map(s.rowErrors).set(a.item.id, a.message),
      };
    case "rowBusy":
      return { ...s, busyIds: withBusy(s.busyIds, a.id, a.busy) };
    case "trashed":
      return { ...s, items: withoutItem(s.items, a.id) };
    case "iconFound":
      return { ...s, icons: new Map(s.icons).set(a.path, a.image) };
    default:
      // The removal's own actions.
      return removalReducer(s, a);
  }
}

// The Startup view's commands around its reducer: the listing, switching an item, moving the
// user's own file to the Trash, and the icons of the applications the items belong to.
import { useCallback, useEffect, useReducer, useRef } from "react";
import { errorText } from "../shell/describeError";
import { useText } from "../shell/LocaleProvider";
import type { PutBackOutcome } from "../shell/putBack";
import { useListingInto, type ListingStatus } from "../shell/useListing";
import { useRemoval } from "../shell/useRemoval";
import { getAppIcon, trashPaths } from "../shell/commands";
import { listStartupItems, setStartupEnabled } from "./api";
import { iconPathsToRequest, isNoUserManager, shownName } from "./items";
import { INITIAL_STARTUP, startupReducer } from "./startupState";
import { startupLinuxText, startupText } from "./StartupView.text";
import type { StartupItem } from "./types";

export type Status = ListingStatus;

export function useStartup() {
  const t = useText(startupText, startupLinuxText);
  const [state, dispatch] = useReducer(startupReducer, INITIAL_STARTUP);
  const { items } = state;
  // Listed at mount and again for every "Try again".
  const take = useCallback((list: StartupItem[]) => dispatch({ type: "listed", items: list }), []);
  const listing = useListingInto(listStartupItems, take);
  const removal = useRemoval([state, dispatch]);
  const requested = useRef(new Set<string>());
  // The rows under way, known at once: a second click comes before the view draws them busy.
  const busyRef = useRef(new Set<string>());

  // New application paths are marked at once and fetched one after another; an icon that comes
  // after the view was left goes to a reducer nobody reads any more.
  useEffect(() => {
    const paths = iconPathsToRequest(items, requested.current);
    if (paths.length === 0) return;
    for (const p of paths) requested.current.add(p);
    void (async () => {
      for (const p of paths) {
        try {
          const image = await getAppIcon(p);
          if (image) dispatch({ type: "iconFound", path: p, image });
        } catch {
          // The row keeps its kind's icon.
        }
      }
    })();
  }, [items]);

  const setBusy = (id: string, busy: boolean) => {
    if (busy) busyRef.current.add(id);
    else busyRef.current.delete(id);
    dispatch({ type: "rowBusy", id, busy });
  };

  const toggle = async (item: StartupItem) => {
    if (busyRef.current.has(item.id)) return;
    busyRef.current.add(item.id);
    dispatch({ type: "switchStarted", item });
    try {
      const after = await setStartupEnabled(item.id, !item.enabled);
      dispatch({ type: "switched", id: item.id, item: after });
    } catch (e) {
      const text = errorText(e);
      dispatch({ type: "switchFailed", item, message: isNoUserManager(text) ? t.noUserManager(item.name) : text });
    } finally {
      setBusy(item.id, false);
    }
  };

  // Linux: the user's own entry or unit file goes to the Trash, and the list drops its row.
  const trash = async (item: StartupItem) => {
    if (busyRef.current.has(item.id)) return;
    setBusy(item.id, true);
    await removal.remove(() => trashPaths([item.path]), {
      done: () => t.trashed(shownName(item)),
      failed: (e) => t.trashFailed(errorText(e)),
      whileBusy: () => dispatch({ type: "trashed", id: item.id }),
    });
    setBusy(item.id, false);
  };

  // The list is read again after the Undo action, to show the row back.
  const undone = async (outcome: PutBackOutcome) => {
    removal.undone(outcome);
    try {
      take(await listStartupItems());
    } catch {
      // The rows stay as they are; "Try again" reads them later.
    }
  };

  return {
    status: listing.status,
    items,
    loadError: listing.error,
    reload: listing.reload,
    busyIds: state.busyIds,
    rowErrors: state.rowErrors,
    icons: state.icons,
    toggle,
    trash,
    undone,
    removal,
  };
}

// Privacy's commands around its reducer: loading the browsers and moving the ticked data to the
// Trash.
import { useCallback, useEffect, useMemo, useReducer } from "react";
import { recordCleaned, trashPaths } from "../shell/commands";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import type { PutBackOutcome } from "../shell/putBack";
import { useRemoval } from "../shell/useRemoval";
import { listBrowserData } from "./api";
import { INITIAL_PRIVACY, privacyReducer } from "./privacyState";
import { privacyText, privacyLinuxText } from "./PrivacyView.text";
import { availableItems, canClean, pathsToMove, selectedBytes } from "./selection";

export function usePrivacy() {
  const t = useText(privacyText, privacyLinuxText);
  const [state, dispatch] = useReducer(privacyReducer, INITIAL_PRIVACY);
  const removal = useRemoval([state, dispatch]);
  const { busy } = removal;
  const { browsers, selection } = state;

  // An answer that comes after the view was left goes to a reducer nobody reads any more.
  const load = useCallback(async (quiet: boolean) => {
    dispatch({ type: "loadStarted", quiet });
    try {
      const list = await listBrowserData();
      dispatch({ type: "loaded", browsers: Array.isArray(list) ? list : [] });
    } catch (e) {
      dispatch({ type: "loadFailed", message: String(e) });
    }
  }, []);

  useEffect(() => {
    void load(false);
  }, [load]);

  const avail = useMemo(() => availableItems(browsers), [browsers]);
  const bytes = selectedBytes(selection, avail);

  const clean = async () => {
    dispatch({ type: "confirm", open: false });
    const paths = pathsToMove(selection, avail);
    if (paths.length === 0) return;
    const movedBytes = selectedBytes(selection, avail);
    const movedItems = selection.size;
    await removal.remove(() => trashPaths(paths), {
      done: () => t.cleanedNotice(formatBytes(movedBytes)),
      failed: (e) => t.cleanFailed(String(e)),
      whileBusy: async () => {
        void recordCleaned(movedBytes, movedItems);
        dispatch({ type: "cleaned" });
        await load(true);
      },
    });
  };

  // The sizes are read again after the Undo action.
  const undone = async (outcome: PutBackOutcome) => {
    // Loading clears the error notice as it starts, so the outcome is told once it began.
    const reload = load(true);
    removal.undone(outcome);
    await reload;
  };

  return {
    status: state.status,
    browsers,
    loadError: state.loadError,
    selection,
    toggle: (key: string) => dispatch({ type: "toggle", key }),
    bytes,
    canClean: canClean(selection, avail, busy),
    confirmOpen: state.confirmOpen,
    setConfirmOpen: (open: boolean) => dispatch({ type: "confirm", open }),
    busy,
    removal,
    undone,
    load,
    clean,
  };
}

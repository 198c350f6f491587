// The Duplicates view's commands around its reducer: the scan with its progress events, the
// move to the Trash followed by a fresh scan, and reveal. Late answers after the view was left,
// or of a scan that a newer one replaced, are dropped.
import { useCallback, useMemo, useReducer } from "react";
import { recordCleaned, revealInFinder } from "../shell/commands";
import { errorText } from "../shell/describeError";
import { exclusionStore } from "../shell/exclusions/exclusions";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import { useKeptInPage } from "../shell/pageCache";
import type { PutBackOutcome } from "../shell/putBack";
import { runWithEvents } from "../shell/runs";
import { useMounted } from "../shell/useMounted";
import { useRemoval } from "../shell/useRemoval";
import { useRuns } from "../shell/useRuns";
import { scanDuplicates, trashSelected } from "./api";
import { dupReducer, initialDupState, keptInPage } from "./dupState";
import { duplicatesText, duplicatesLinuxText } from "./DuplicatesView.text";
import { sizeByPath, sumBytes } from "./selection";
import type { DupProgress } from "./types";
import { viewCache } from "./viewCache";

export type { DupStatus } from "./dupState";

export function useDuplicates() {
  const t = useText(duplicatesText, duplicatesLinuxText);
  const mounted = useMounted();
  const runs = useRuns();
  const [state, dispatch] = useReducer(dupReducer, viewCache.get(), initialDupState);
  const removal = useRemoval([state, dispatch]);
  const { remove: removeWith, undone: tellUndone, showError } = removal;
  const { result, selection } = state;

  useKeptInPage(viewCache, useMemo(() => keptInPage(state), [state]));

  const sizes = useMemo(() => (result ? sizeByPath(result) : new Map<string, number>()), [result]);
  const selectedBytes = useMemo(() => sumBytes(selection, sizes), [selection, sizes]);

  const scan = useCallback(async () => {
    dispatch({ type: "scanStarted" });
    const answer = await runWithEvents(
      runs,
      "dup://progress",
      (p: DupProgress) => dispatch({ type: "progress", payload: p }),
      () => scanDuplicates(exclusionStore.get()),
    );
    if (answer) dispatch(answer.ok ? { type: "scanDone", result: answer.value } : { type: "scanFailed", message: errorText(answer.error) });
  }, [runs]);

  const remove = useCallback(async () => {
    dispatch({ type: "confirm", open: false });
    if (selection.size === 0) return;
    const moved = await removeWith(() => trashSelected([...selection]), {
      done: (paths) => t.noticeMoved(formatBytes(sumBytes(paths, sizes))),
      failed: (e) => t.opErrRemove(errorText(e)),
    });
    if (moved === null) return;
    void recordCleaned(sumBytes(moved, sizes), moved.length);
    await scan();
  }, [selection, sizes, removeWith, scan, t]);

  // A fresh scan then shows the copies that came back.
  const undone = useCallback(
    async (outcome: PutBackOutcome) => {
      // The scan clears the error notice as it starts, so the outcome is told once it began.
      const rescan = scan();
      tellUndone(outcome);
      await rescan;
    },
    [tellUndone, scan],
  );

  const reveal = useCallback(
    async (path: string) => {
      try {
        await revealInFinder(path);
      } catch (e) {
        if (mounted.current) showError(t.revealFailed(errorText(e)));
      }
    },
    [mounted, showError, t],
  );

  const actions = useMemo(
    () => ({
      toggle: (path: string) => dispatch({ type: "toggle", path }),
      setConfirmOpen: (open: boolean) => dispatch({ type: "confirm", open }),
    }),
    [],
  );

  return {
    status: state.status,
    result,
    selection,
    selectedBytes,
    progress: state.progress,
    error: state.error,
    busy: state.busy,
    confirmOpen: state.confirmOpen,
    removal,
    undone,
    scan,
    remove,
    reveal,
    ...actions,
  };
}

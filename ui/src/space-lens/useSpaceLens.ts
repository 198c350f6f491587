// The Disk Map's commands around its reducer: the scan (and its cancel), drilling into folders,
// reveal and the move to the Trash of one item. Late answers after the view was left, or of a
// scan that a newer one replaced, are dropped.
import { useCallback, useEffect, useMemo, useReducer, useRef } from "react";
import { recordCleaned, revealInFinder } from "../shell/commands";
import { errorText } from "../shell/describeError";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import type { PutBackOutcome } from "../shell/putBack";
import type { ScanProgress } from "../shell/types";
import { useMounted } from "../shell/useMounted";
import { useKeptInPage } from "../shell/pageCache";
import { runWithEvents } from "../shell/runs";
import { useRuns } from "../shell/useRuns";
import { pathRef } from "../shell/pathRef";
import { useRemoval } from "../shell/useRemoval";
import { cancelDiskScan, scanDiskUsage, trashLensPaths } from "./api";
import { adoptChildren, currentFolder, needsLoad, removeChild } from "./folders";
import { initialLensState, keptInPage, lensReducer } from "./spaceLensState";
import { spaceLensText, spaceLensLinuxText } from "./SpaceLensView.text";
import type { LensNode } from "./types";
import { viewCache } from "./viewCache";

/** How often a cancel is sent again while the scan has not answered. */
const CANCEL_REPEAT_MS = 200;

export function useSpaceLens() {
  const t = useText(spaceLensText, spaceLensLinuxText);
  const mounted = useMounted();
  const [state, dispatch] = useReducer(lensReducer, viewCache.get(), initialLensState);
  const removal = useRemoval([state, dispatch]);
  const { remove, undone: tellUndone, showError } = removal;
  const { stack, pending, undoFolder } = state;
  // Busy while a folder loads or an item is moved to the Trash.
  const busy = state.loading || removal.busy;
  // Which scan is current; an answer of an older one is dropped.
  const runs = useRuns();
  const cancelTimer = useRef<ReturnType<typeof setInterval> | null>(null);

  const stopCancelling = () => {
    if (cancelTimer.current) clearInterval(cancelTimer.current);
    cancelTimer.current = null;
  };
  useEffect(() => stopCancelling, []);

  useKeptInPage(viewCache, useMemo(() => keptInPage(state), [state]));

  const scan = useCallback(async () => {
    stopCancelling();
    dispatch({ type: "scanStarted" });
    const answer = await runWithEvents(
      runs,
      "scan://progress",
      (p: ScanProgress) => dispatch({ type: "progress", payload: p }),
      () => scanDiskUsage(null),
    );
    if (!answer) return;
    const cancelled = cancelTimer.current !== null;
    stopCancelling();
    dispatch(
      answer.ok
        ? { type: "scanDone", root: answer.value, cancelled }
        : { type: "scanFailed", message: errorText(answer.error) },
    );
  }, [runs]);

  const cancel = useCallback(() => {
    if (cancelTimer.current) return;
    void cancelDiskScan();
    // A cancel that arrives before the walk has started is cleared by the walk's start; saying
    // it again until the scan answers makes sure the walk stops.
    cancelTimer.current = setInterval(() => void cancelDiskScan(), CANCEL_REPEAT_MS);
  }, []);

  const open = useCallback(
    async (node: LensNode) => {
      if (!node.isDir || busy) return;
      if (needsLoad(node)) {
        dispatch({ type: "loading" });
        try {
          const loaded = await scanDiskUsage(pathRef(node));
          if (!mounted.current) return;
          adoptChildren(node, loaded);
        } catch (e) {
          dispatch({ type: "loadFailed", notice: t.exploreFailed(errorText(e)) });
          return;
        }
      }
      dispatch({ type: "opened", node });
    },
    [busy, mounted, t],
  );

  const reveal = useCallback(
    async (node: LensNode) => {
      try {
        await revealInFinder(pathRef(node));
      } catch (e) {
        showError(t.revealFailed(errorText(e)));
      }
    },
    [showError, t],
  );

  const confirmRemove = useCallback(async () => {
    const node = pending;
    dispatch({ type: "pending", node: null });
    const folder = currentFolder(stack);
    if (!node || !folder) return;
    await remove(() => trashLensPaths([pathRef(node)]), {
      done: () => t.trashedNotice(formatBytes(node.sizeBytes)),
      // Refused by the safety policy or failed: either way the item stays where it is.
      failed: () => t.outOfScope(node.name),
      whileBusy: (moved) => {
        removeChild(folder, node);
        dispatch({ type: "childRemoved", node, folder, moved: moved.length });
        void recordCleaned(node.sizeBytes, 1);
      },
    });
  }, [pending, stack, remove, t]);

  // The folder the item came from is read again after the Undo action, so the map shows what is
  // on disk (the sizes above it were never lowered).
  const undone = useCallback(
    async (outcome: PutBackOutcome) => {
      const folder = undoFolder;
      tellUndone(outcome);
      if (!folder) return;
      const current = runs.latest();
      dispatch({ type: "loading" });
      try {
        const fresh = await scanDiskUsage(pathRef(folder));
        if (!current()) return;
        adoptChildren(folder, fresh);
        dispatch({ type: "refreshed" });
      } catch (e) {
        if (current()) showError(t.exploreFailed(errorText(e)));
      } finally {
        dispatch({ type: "loadEnded" });
      }
    },
    [undoFolder, runs, tellUndone, showError, t],
  );

  const actions = useMemo(
    () => ({
      setSelected: (node: LensNode | null) => dispatch({ type: "select", node }),
      setHovered: (node: LensNode | null) => dispatch({ type: "hover", node }),
      setPending: (node: LensNode | null) => dispatch({ type: "pending", node }),
      goTo: (index: number) => dispatch({ type: "wentTo", index }),
    }),
    [],
  );

  return {
    status: state.status,
    error: state.error,
    progress: state.progress,
    stack,
    folder: currentFolder(stack),
    selected: state.selected,
    hovered: state.hovered,
    busy,
    removal: { ...removal, undoable: removal.undoable && undoFolder !== null },
    undone,
    pending,
    version: state.version,
    scan,
    cancel,
    open,
    reveal,
    confirmRemove,
    ...actions,
  };
}

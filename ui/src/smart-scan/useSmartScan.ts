// Smart Clean's commands around its reducer: the scan with its progress events, cleaning the
// chosen categories and emptying the Trash. Results that arrive after the view was left are
// dropped.
import { useCallback, useMemo, useReducer } from "react";
import { emptyTrash, getTrashSize, recordCleaned, trashPaths } from "../shell/commands";
import { errorText } from "../shell/describeError";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import type { PutBackReport, ScanProgress } from "../shell/types";
import type { PutBackOutcome } from "../shell/putBack";
import { useMounted } from "../shell/useMounted";
import { useKeptInPage } from "../shell/pageCache";
import { runWithEvents } from "../shell/runs";
import { useRuns } from "../shell/useRuns";
import { useRemoval } from "../shell/useRemoval";
import { runSmartScan } from "./api";
import { initialState, scanReducer, type DialogKind } from "./scanState";
import { bytesByPath, selectedCategoryIds, sumBytes } from "./selection";
import { smartScanText, smartScanLinuxText } from "./SmartScanView.text";
import { viewCache } from "./viewCache";

export function useSmartScan() {
  const t = useText(smartScanText, smartScanLinuxText);
  const mounted = useMounted();
  const runs = useRuns();
  const [state, dispatch] = useReducer(scanReducer, viewCache.get(), initialState);
  const removal = useRemoval([state, dispatch]);
  const { remove, undone: tellUndone, showSuccess } = removal;
  const { status, results } = state;

  // The results live for the page's life; idle forgets them.
  useKeptInPage(viewCache, status === "results" && results ? results : status === "idle" ? null : undefined);

  const result = results?.result ?? null;
  const selection = results?.selection;
  const pathBytes = useMemo(() => (result ? bytesByPath(result) : new Map<string, number>()), [result]);
  const selectedBytes = useMemo(() => (selection ? sumBytes(selection, pathBytes) : 0), [selection, pathBytes]);
  const selectedIds = useMemo(
    () => (result && selection ? selectedCategoryIds(result, selection) : []),
    [result, selection],
  );

  const scan = useCallback(async () => {
    dispatch({ type: "scanStarted" });
    const answer = await runWithEvents(
      runs,
      "scan://progress",
      (p: ScanProgress) => dispatch({ type: "progress", payload: p }),
      runSmartScan,
    );
    if (answer) dispatch(answer.ok ? { type: "scanDone", result: answer.value } : { type: "scanFailed", message: errorText(answer.error) });
  }, [runs]);

  const clean = useCallback(async () => {
    dispatch({ type: "dialog", dialog: "none" });
    if (!result || !selection || selection.size === 0) return;
    const paths = [...selection];
    const ids = selectedCategoryIds(result, selection);
    await remove(() => trashPaths(paths), {
      done: (moved) => t.noticeMoved(formatBytes(sumBytes(moved, pathBytes))),
      failed: (e) => t.opErrClean(errorText(e)),
      whileBusy: async (moved) => {
        const bytes = sumBytes(moved, pathBytes);
        void recordCleaned(bytes, moved.length);
        dispatch({ type: "cleaned", bytes, ids });
        // What was moved now sits in the Trash: show its new size so it can be emptied.
        try {
          const size = await getTrashSize();
          if (mounted.current) dispatch({ type: "trashSized", bytes: size });
        } catch {
          // Keep the size the scan measured.
        }
      },
    });
  }, [result, selection, pathBytes, mounted, remove, t]);

  const empty = useCallback(async () => {
    dispatch({ type: "opStarted" });
    try {
      await emptyTrash();
      const size = await getTrashSize().catch(() => 0);
      if (!mounted.current) return;
      dispatch({ type: "emptied", trashSize: size });
      showSuccess(t.trashEmptied);
    } catch (e) {
      if (mounted.current) dispatch({ type: "opFailed", notice: t.opErrEmpty(errorText(e)) });
    } finally {
      if (mounted.current) dispatch({ type: "opEnded" });
    }
  }, [mounted, showSuccess, t]);

  // What came back is no longer shown as cleaned, and the Trash shrank again.
  const undone = useCallback(
    async (outcome: PutBackOutcome, report: PutBackReport | null) => {
      if (report && report.restored.length > 0) dispatch({ type: "putBack" });
      tellUndone(outcome);
      try {
        const size = await getTrashSize();
        if (mounted.current) dispatch({ type: "trashSized", bytes: size });
      } catch {
        // Keep the size shown.
      }
    },
    [mounted, tellUndone],
  );

  const actions = useMemo(
    () => ({
      toggle: (id: string) => dispatch({ type: "toggle", id }),
      expand: (id: string) => dispatch({ type: "expand", id }),
      collapse: () => dispatch({ type: "collapse" }),
      setDialog: (dialog: DialogKind) => dispatch({ type: "dialog", dialog }),
      dismissError: () => dispatch({ type: "dismissError" }),
    }),
    [],
  );

  return { state, removal, selectedBytes, selectedIds, scan, clean, empty, undone, ...actions };
}

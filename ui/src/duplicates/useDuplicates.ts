// The Duplicates view's state and commands: the scan with its progress events, the selection,
// the move to the Trash followed by a fresh scan, and reveal. Late answers after the view was
// left are dropped.
import { useCallback, useMemo, useState } from "react";
import { recordCleaned, revealInFinder } from "../shell/commands";
import { errorText } from "../shell/describeError";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import type { PutBackOutcome } from "../shell/putBack";
import { useMounted } from "../shell/useMounted";
import { useKeptInPage } from "../shell/pageCache";
import { runWithEvents } from "../shell/runs";
import { useRuns } from "../shell/useRuns";
import { useTimedNotice } from "../shell/useTimedNotice";
import { scanDuplicates, trashSelected } from "./api";
import { duplicatesText, duplicatesLinuxText } from "./DuplicatesView.text";
import { exclusionStore } from "../shell/exclusions/exclusions";
import { sizeByPath, sumBytes, toggled } from "./selection";
import type { DupProgress, DuplicateScan } from "./types";
import { viewCache } from "./viewCache";

export type DupStatus = "idle" | "scanning" | "results" | "error";

const NO_SELECTION: ReadonlySet<string> = new Set();

export function useDuplicates() {
  const t = useText(duplicatesText, duplicatesLinuxText);
  const mounted = useMounted();
  const cached = viewCache.get();
  const [status, setStatus] = useState<DupStatus>(cached ? "results" : "idle");
  const [result, setResult] = useState<DuplicateScan | null>(cached?.result ?? null);
  const [selection, setSelection] = useState<ReadonlySet<string>>(cached?.selection ?? NO_SELECTION);
  const [progress, setProgress] = useState<DupProgress | null>(null);
  const [error, setError] = useState("");
  const [confirmOpen, setConfirmOpen] = useState(false);
  const [busy, setBusy] = useState(false);
  const [successNotice, showSuccess, holdSuccess] = useTimedNotice();
  // The removal just announced can be undone until something else is announced.
  const [undoable, setUndoable] = useState(false);
  const [errorNotice, setErrorNotice] = useState<string | null>(null);
  // Which scan is current; an answer of an older one is dropped.
  const runs = useRuns();

  const kept = useMemo(
    () => (status === "results" && result ? { result, selection } : status === "idle" ? null : undefined),
    [status, result, selection],
  );
  useKeptInPage(viewCache, kept);

  const sizes = useMemo(() => (result ? sizeByPath(result) : new Map<string, number>()), [result]);
  const selectedBytes = useMemo(() => sumBytes(selection, sizes), [selection, sizes]);

  const scan = useCallback(async () => {
    setStatus("scanning");
    setProgress(null);
    setError("");
    setErrorNotice(null);
    const answer = await runWithEvents(runs, "dup://progress", (p: DupProgress) => setProgress(p), () =>
      scanDuplicates(exclusionStore.get()),
    );
    if (!answer) return;
    if (answer.ok) {
      setResult(answer.value);
      setSelection(NO_SELECTION);
      setStatus("results");
    } else {
      setError(errorText(answer.error));
      setStatus("error");
    }
  }, [runs]);

  const remove = useCallback(async () => {
    setConfirmOpen(false);
    if (selection.size === 0) return;
    setBusy(true);
    setErrorNotice(null);
    setUndoable(false);
    let moved: string[] | null = null;
    try {
      moved = await trashSelected([...selection]);
    } catch (e) {
      if (mounted.current) setErrorNotice(t.opErrRemove(errorText(e)));
    }
    if (!mounted.current) return;
    setBusy(false);
    if (moved === null) return;
    const bytes = sumBytes(moved, sizes);
    showSuccess(t.noticeMoved(formatBytes(bytes)));
    setUndoable(moved.length > 0);
    void recordCleaned(bytes, moved.length);
    await scan();
  }, [selection, sizes, mounted, showSuccess, scan, t]);

  // The Undo action's outcome replaces the notice it was offered in; a fresh scan then shows
  // the copies that came back.
  const undone = useCallback(
    async (outcome: PutBackOutcome) => {
      setUndoable(false);
      // The scan clears the error notice as it starts, so the outcome is told once it began.
      const rescan = scan();
      if (outcome.kind === "success") showSuccess(outcome.message);
      else {
        showSuccess(null);
        setErrorNotice(outcome.message);
      }
      await rescan;
    },
    [showSuccess, scan],
  );

  const reveal = useCallback(
    async (path: string) => {
      try {
        await revealInFinder(path);
      } catch (e) {
        if (mounted.current) setErrorNotice(t.revealFailed(errorText(e)));
      }
    },
    [mounted, t],
  );

  const toggle = useCallback((path: string) => setSelection((s) => toggled(s, path)), []);

  return {
    status,
    result,
    selection,
    selectedBytes,
    progress,
    error,
    busy,
    confirmOpen,
    setConfirmOpen,
    successNotice,
    holdSuccess,
    undoable,
    undone,
    dismissSuccess: () => showSuccess(null),
    errorNotice,
    dismissError: () => setErrorNotice(null),
    scan,
    remove,
    reveal,
    toggle,
  };
}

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
import { useRemoval } from "../shell/useRemoval";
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
  const removal = useRemoval();
  const { remove: removeWith, undone: tellUndone, showError, dismissError } = removal;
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
    dismissError();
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
  }, [runs, dismissError]);

  const remove = useCallback(async () => {
    setConfirmOpen(false);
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

  const toggle = useCallback((path: string) => setSelection((s) => toggled(s, path)), []);

  return {
    status,
    result,
    selection,
    selectedBytes,
    progress,
    error,
    busy: removal.busy,
    confirmOpen,
    setConfirmOpen,
    successNotice: removal.successNotice,
    holdSuccess: removal.holdSuccess,
    undoable: removal.undoable,
    undone,
    dismissSuccess: removal.dismissSuccess,
    errorNotice: removal.errorNotice,
    dismissError,
    scan,
    remove,
    reveal,
    toggle,
  };
}

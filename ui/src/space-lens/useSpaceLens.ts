// The Disk Map's state and commands: the scan (and its cancel), drilling into folders, reveal
// and the move to the Trash of one item. Late answers after the view was left are dropped.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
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
import { adoptChildren, currentFolder, cutStack, needsLoad, removeChild } from "./folders";
import { spaceLensText, spaceLensLinuxText } from "./SpaceLensView.text";
import type { LensNode } from "./types";
import { viewCache } from "./viewCache";

export type LensStatus = "idle" | "scanning" | "ready" | "error";

/** How often a cancel is sent again while the scan has not answered. */
const CANCEL_REPEAT_MS = 200;

/** The back end answers a cancelled walk with "Scan annulé". */
export function isCancelAnswer(message: string): boolean {
  return message.toLowerCase().includes("annul");
}

export function useSpaceLens() {
  const t = useText(spaceLensText, spaceLensLinuxText);
  const mounted = useMounted();
  const cached = viewCache.get();
  const [status, setStatus] = useState<LensStatus>(cached ? "ready" : "idle");
  const [error, setError] = useState("");
  const [progress, setProgress] = useState<{ last: ScanProgress | null; count: number }>({ last: null, count: 0 });
  const [stack, setStack] = useState<LensNode[]>(cached?.stack ?? []);
  const [selected, setSelected] = useState<LensNode | null>(cached?.selected ?? null);
  const [hovered, setHovered] = useState<LensNode | null>(null);
  // A folder being loaded; busy also while an item is moved to the Trash.
  const [loading, setLoading] = useState(false);
  const removal = useRemoval();
  const { remove, undone: tellUndone, showError, dismissError, endUndo } = removal;
  const busy = loading || removal.busy;
  // The folder the item just announced was taken from, while its removal can be undone.
  const [undoFolder, setUndoFolder] = useState<LensNode | null>(null);
  const [pending, setPending] = useState<LensNode | null>(null);
  const [version, setVersion] = useState(0);
  // Which scan is current; an answer of an older one is dropped.
  const runs = useRuns();
  const cancelTimer = useRef<ReturnType<typeof setInterval> | null>(null);

  const stopCancelling = () => {
    if (cancelTimer.current) clearInterval(cancelTimer.current);
    cancelTimer.current = null;
  };
  useEffect(() => stopCancelling, []);

  const kept = useMemo(
    () => (status === "ready" && stack.length > 0 ? { stack, selected } : status === "idle" ? null : undefined),
    [status, stack, selected],
  );
  useKeptInPage(viewCache, kept);

  const scan = useCallback(async () => {
    stopCancelling();
    setUndoFolder(null);
    endUndo();
    setStatus("scanning");
    setError("");
    dismissError();
    setProgress({ last: null, count: 0 });
    setSelected(null);
    setHovered(null);
    const answer = await runWithEvents(
      runs,
      "scan://progress",
      (p: ScanProgress) => setProgress((s) => ({ last: p, count: s.count + 1 })),
      () => scanDiskUsage(null),
    );
    if (!answer) return;
    // A cancel that reached the back end before the walk began still means the user asked to stop.
    const cancelled = cancelTimer.current !== null;
    stopCancelling();
    if (answer.ok) {
      if (cancelled) setStatus("idle");
      else {
        setStack([answer.value]);
        setStatus("ready");
      }
    } else {
      const message = errorText(answer.error);
      if (isCancelAnswer(message)) {
        setStatus("idle");
      } else {
        setError(message);
        setStatus("error");
      }
    }
  }, [runs, endUndo, dismissError]);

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
        setLoading(true);
        try {
          const loaded = await scanDiskUsage(pathRef(node));
          if (!mounted.current) return;
          adoptChildren(node, loaded);
        } catch (e) {
          if (mounted.current) {
            showError(t.exploreFailed(errorText(e)));
            setLoading(false);
          }
          return;
        }
        setLoading(false);
      }
      setStack((s) => [...s, node]);
      setSelected(null);
      setHovered(null);
    },
    [busy, mounted, showError, t],
  );

  const goTo = useCallback((index: number) => {
    setStack((s) => cutStack(s, index));
    setSelected(null);
    setHovered(null);
  }, []);

  const reveal = useCallback(
    async (node: LensNode) => {
      try {
        await revealInFinder(pathRef(node));
      } catch (e) {
        if (mounted.current) showError(t.revealFailed(errorText(e)));
      }
    },
    [mounted, showError, t],
  );

  const confirmRemove = useCallback(async () => {
    const node = pending;
    setPending(null);
    const folder = currentFolder(stack);
    if (!node || !folder) return;
    setUndoFolder(null);
    await remove(() => trashLensPaths([pathRef(node)]), {
      done: () => t.trashedNotice(formatBytes(node.sizeBytes)),
      // Refused by the safety policy or failed: either way the item stays where it is.
      failed: () => t.outOfScope(node.name),
      whileBusy: (moved) => {
        removeChild(folder, node);
        setSelected((s) => (s === node ? null : s));
        setHovered(null);
        setVersion((v) => v + 1);
        if (moved.length > 0) setUndoFolder(folder);
        void recordCleaned(node.sizeBytes, 1);
      },
    });
  }, [pending, stack, remove, t]);

  // The folder the item came from is read again after the Undo action, so the map shows what is
  // on disk (the sizes above it were never lowered).
  const undone = useCallback(
    async (outcome: PutBackOutcome) => {
      const folder = undoFolder;
      setUndoFolder(null);
      tellUndone(outcome);
      if (!folder) return;
      const current = runs.latest();
      setLoading(true);
      try {
        const fresh = await scanDiskUsage(pathRef(folder));
        if (!current()) return;
        adoptChildren(folder, fresh);
        setSelected(null);
        setHovered(null);
        setVersion((v) => v + 1);
      } catch (e) {
        if (current()) showError(t.exploreFailed(errorText(e)));
      } finally {
        if (mounted.current) setLoading(false);
      }
    },
    [undoFolder, runs, mounted, tellUndone, showError, t],
  );

  return {
    status,
    error,
    progress,
    stack,
    folder: currentFolder(stack),
    selected,
    setSelected,
    hovered,
    setHovered,
    busy,
    removal: { ...removal, undoable: removal.undoable && undoFolder !== null },
    undone,
    pending,
    setPending,
    version,
    scan,
    cancel,
    open,
    goTo,
    reveal,
    confirmRemove,
  };
}

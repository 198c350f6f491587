// Smart Clean's state: the scan, the chosen categories, cleaning and emptying the Trash.
import { useCallback, useEffect, useMemo, useState } from "react";
import { listen, unlisten, type UnlistenFn } from "../shell/bridge";
import { emptyTrash, getTrashSize, recordCleaned, runSmartScan, trashPaths } from "../shell/commands";
import { errorText } from "../shell/describeError";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import type { ScanProgress, ScanResult } from "../shell/types";
import { useMounted } from "../shell/useMounted";
import { useTimedNotice } from "../shell/useTimedNotice";
import { cleanableTotal, isTrash } from "./layout";
import { bytesByPath, preselect, selectedCategoryIds, sumBytes, toggleCategory } from "./selection";
import { smartScanText } from "./SmartScanView.text";
import { viewCache } from "./viewCache";

export type Status = "idle" | "scanning" | "results" | "error";
export type Dialog = "none" | "clean" | "empty";

export function useSmartScan() {
  const t = useText(smartScanText);
  const mounted = useMounted();
  const cached = viewCache.current;

  const [status, setStatus] = useState<Status>(cached ? "results" : "idle");
  const [scanError, setScanError] = useState("");
  const [progress, setProgress] = useState<ScanProgress | null>(null);
  const [events, setEvents] = useState(0);
  const [result, setResult] = useState<ScanResult | null>(cached?.result ?? null);
  const [selection, setSelection] = useState<ReadonlySet<string>>(cached?.selection ?? new Set());
  const [expandedId, setExpandedId] = useState<string | null>(cached?.expandedId ?? null);
  const [trashSize, setTrashSize] = useState(cached?.trashSize ?? 0);
  const [emptied, setEmptied] = useState(cached?.emptied ?? false);
  const [cleaned, setCleaned] = useState(cached?.cleaned ?? false);
  const [cleanedTotal, setCleanedTotal] = useState(cached?.cleanedTotal ?? 0);
  const [cleanedIds, setCleanedIds] = useState<ReadonlySet<string>>(cached?.cleanedIds ?? new Set());
  const [dialog, setDialog] = useState<Dialog>("none");
  const [busy, setBusy] = useState(false);
  const [successNotice, showSuccess] = useTimedNotice();
  const [errorNotice, setErrorNotice] = useState<string | null>(null);

  // Keep the results for the page's life; idle forgets them.
  useEffect(() => {
    if (status === "results" && result) {
      viewCache.current = {
        result,
        selection,
        expandedId,
        trashSize,
        emptied,
        cleaned,
        cleanedTotal,
        cleanedIds,
      };
    } else if (status === "idle") {
      viewCache.current = null;
    }
  }, [status, result, selection, expandedId, trashSize, emptied, cleaned, cleanedTotal, cleanedIds]);

  const pathBytes = useMemo(() => (result ? bytesByPath(result) : new Map<string, number>()), [result]);
  const selectedBytes = useMemo(() => sumBytes(selection, pathBytes), [selection, pathBytes]);
  const selectedIds = useMemo(() => (result ? selectedCategoryIds(result, selection) : []), [result, selection]);
  const total = useMemo(() => (result ? cleanableTotal(result.categories) : 0), [result]);

  const takeResult = useCallback((r: ScanResult) => {
    setResult(r);
    setSelection(preselect(r));
    setTrashSize(r.categories.find(isTrash)?.totalBytes ?? 0);
    setExpandedId(null);
    setCleaned(false);
    setCleanedTotal(0);
    setCleanedIds(new Set());
    setEmptied(false);
  }, []);

  const scan = useCallback(async () => {
    setStatus("scanning");
    setScanError("");
    setErrorNotice(null);
    setProgress(null);
    setEvents(0);
    let stop: UnlistenFn | null = null;
    try {
      stop = await listen<ScanProgress>("scan://progress", (p) => {
        if (!mounted.current) return;
        setProgress(p);
        setEvents((n) => n + 1);
      });
      const r = await runSmartScan();
      if (!mounted.current) return;
      takeResult(r);
      setStatus("results");
    } catch (e) {
      if (!mounted.current) return;
      setScanError(errorText(e));
      setStatus("error");
    } finally {
      unlisten(stop);
    }
  }, [mounted, takeResult]);

  const toggle = useCallback(
    (id: string) => {
      const c = result?.categories.find((x) => x.id === id);
      if (!c || cleaned) return;
      setSelection((sel) => toggleCategory(c, sel));
    },
    [result, cleaned],
  );

  const expand = useCallback((id: string) => setExpandedId((cur) => (cur === id ? null : id)), []);
  const collapse = useCallback(() => setExpandedId(null), []);

  const clean = useCallback(async () => {
    setDialog("none");
    const paths = [...selection];
    if (paths.length === 0 || !result) return;
    setBusy(true);
    setErrorNotice(null);
    const ids = selectedCategoryIds(result, selection);
    try {
      const moved = await trashPaths(paths);
      if (!mounted.current) return;
      const bytes = sumBytes(moved, pathBytes);
      showSuccess(t.noticeMoved(formatBytes(bytes)));
      void recordCleaned(bytes, moved.length);
      setCleanedTotal(bytes);
      setCleanedIds(new Set(ids));
      setCleaned(true);
      // What was moved now sits in the Trash: show its new size so it can be emptied.
      try {
        const size = await getTrashSize();
        if (mounted.current) {
          setTrashSize(size);
          setEmptied(false);
        }
      } catch {
        // Keep the size the scan measured.
      }
    } catch (e) {
      if (mounted.current) setErrorNotice(t.opErrClean(errorText(e)));
    } finally {
      if (mounted.current) setBusy(false);
    }
  }, [selection, result, pathBytes, mounted, showSuccess, t]);

  const empty = useCallback(async () => {
    setDialog("none");
    setBusy(true);
    setErrorNotice(null);
    try {
      await emptyTrash();
      let size = 0;
      try {
        size = await getTrashSize();
      } catch {
        size = 0;
      }
      if (!mounted.current) return;
      setTrashSize(size);
      setEmptied(true);
      showSuccess(t.trashEmptied);
    } catch (e) {
      if (mounted.current) setErrorNotice(t.opErrEmpty(errorText(e)));
    } finally {
      if (mounted.current) setBusy(false);
    }
  }, [mounted, showSuccess, t]);

  return {
    status,
    scanError,
    progress,
    events,
    result,
    selection,
    expandedId,
    trashSize,
    emptied,
    cleaned,
    cleanedTotal,
    cleanedIds,
    dialog,
    busy,
    successNotice,
    errorNotice,
    selectedBytes,
    selectedIds,
    cleanableTotal: total,
    scan,
    toggle,
    expand,
    collapse,
    clean,
    empty,
    setDialog,
    dismissError: () => setErrorNotice(null),
  };
}

export type SmartScanState = ReturnType<typeof useSmartScan>;

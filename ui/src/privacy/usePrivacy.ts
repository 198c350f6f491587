// Loading the browsers, ticking their data and moving it to the Trash.
import { useCallback, useEffect, useMemo, useState } from "react";
import { recordCleaned, trashPaths } from "../shell/commands";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import { useMounted } from "../shell/useMounted";
import { useTimedNotice } from "../shell/useTimedNotice";
import { listBrowserData } from "./api";
import { privacyText } from "./PrivacyView.text";
import { availableItems, canClean, keepAvailable, pathsToMove, selectedBytes, toggleKey } from "./selection";
import type { BrowserPrivacy } from "./types";

export type PrivacyStatus = "loading" | "ready" | "error";

export function usePrivacy() {
  const t = useText(privacyText);
  const mounted = useMounted();
  const [status, setStatus] = useState<PrivacyStatus>("loading");
  const [browsers, setBrowsers] = useState<BrowserPrivacy[]>([]);
  const [loadError, setLoadError] = useState("");
  const [selection, setSelection] = useState<ReadonlySet<string>>(new Set());
  const [confirmOpen, setConfirmOpen] = useState(false);
  const [busy, setBusy] = useState(false);
  const [successNotice, showSuccess] = useTimedNotice();
  const [errorNotice, setErrorNotice] = useState<string | null>(null);

  /** A first load and "Try again" show the loading layout; a refresh keeps the page on screen. */
  const load = useCallback(
    async (quiet: boolean) => {
      if (!quiet) setStatus("loading");
      setErrorNotice(null);
      try {
        const list = await listBrowserData();
        if (!mounted.current) return;
        const next = Array.isArray(list) ? list : [];
        setBrowsers(next);
        setSelection((sel) => keepAvailable(sel, next));
        setStatus("ready");
      } catch (e) {
        if (!mounted.current) return;
        setLoadError(String(e));
        setStatus("error");
      }
    },
    [mounted],
  );

  useEffect(() => {
    void load(false);
  }, [load]);

  const avail = useMemo(() => availableItems(browsers), [browsers]);
  const bytes = selectedBytes(selection, avail);

  const clean = useCallback(async () => {
    setConfirmOpen(false);
    const paths = pathsToMove(selection, avail);
    if (paths.length === 0) return;
    setBusy(true);
    setErrorNotice(null);
    const movedBytes = selectedBytes(selection, avail);
    const movedItems = selection.size;
    try {
      await trashPaths(paths);
      if (!mounted.current) return;
      showSuccess(t.cleanedNotice(formatBytes(movedBytes)));
      void recordCleaned(movedBytes, movedItems);
      setSelection(new Set());
      await load(true);
    } catch (e) {
      if (mounted.current) setErrorNotice(t.cleanFailed(String(e)));
    } finally {
      if (mounted.current) setBusy(false);
    }
  }, [avail, load, mounted, selection, showSuccess, t]);

  return {
    status,
    browsers,
    loadError,
    selection,
    toggle: (key: string) => setSelection((sel) => toggleKey(sel, key)),
    bytes,
    canClean: canClean(selection, avail, busy),
    confirmOpen,
    setConfirmOpen,
    busy,
    successNotice,
    errorNotice,
    load,
    clean,
  };
}

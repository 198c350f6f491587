// Loading the browsers, ticking their data and moving it to the Trash.
import { useEffect, useMemo, useState } from "react";
import { recordCleaned, trashPaths } from "../shell/commands";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import type { PutBackOutcome } from "../shell/putBack";
import { useMounted } from "../shell/useMounted";
import { useRemoval } from "../shell/useRemoval";
import { listBrowserData } from "./api";
import { privacyText, privacyLinuxText } from "./PrivacyView.text";
import { availableItems, canClean, keepAvailable, pathsToMove, selectedBytes, toggleKey } from "./selection";
import type { BrowserPrivacy } from "./types";

export type PrivacyStatus = "loading" | "ready" | "error";

type Fetched = { list: BrowserPrivacy[] } | { error: string };

async function fetchBrowsers(): Promise<Fetched> {
  try {
    const list = await listBrowserData();
    return { list: Array.isArray(list) ? list : [] };
  } catch (e) {
    return { error: String(e) };
  }
}

export function usePrivacy() {
  const t = useText(privacyText, privacyLinuxText);
  const mounted = useMounted();
  const [status, setStatus] = useState<PrivacyStatus>("loading");
  const [browsers, setBrowsers] = useState<BrowserPrivacy[]>([]);
  const [loadError, setLoadError] = useState("");
  const [selection, setSelection] = useState<ReadonlySet<string>>(new Set());
  const [confirmOpen, setConfirmOpen] = useState(false);
  const removal = useRemoval();
  const { busy } = removal;

  const take = (r: Fetched) => {
    if (!mounted.current) return;
    if ("error" in r) {
      setLoadError(r.error);
      setStatus("error");
      return;
    }
    setBrowsers(r.list);
    setSelection((sel) => keepAvailable(sel, r.list));
    setStatus("ready");
  };

  useEffect(() => {
    void fetchBrowsers().then((r) => {
      if (!mounted.current) return;
      if ("error" in r) {
        setLoadError(r.error);
        setStatus("error");
      } else {
        setBrowsers(r.list);
        setStatus("ready");
      }
    });
  }, [mounted]);

  /** A first load and "Try again" show the loading layout; a refresh keeps the page on screen. */
  const load = async (quiet: boolean) => {
    if (!quiet) setStatus("loading");
    removal.dismissError();
    take(await fetchBrowsers());
  };

  const avail = useMemo(() => availableItems(browsers), [browsers]);
  const bytes = selectedBytes(selection, avail);

  const clean = async () => {
    setConfirmOpen(false);
    const paths = pathsToMove(selection, avail);
    if (paths.length === 0) return;
    const movedBytes = selectedBytes(selection, avail);
    const movedItems = selection.size;
    await removal.remove(() => trashPaths(paths), {
      done: () => t.cleanedNotice(formatBytes(movedBytes)),
      failed: (e) => t.cleanFailed(String(e)),
      whileBusy: async () => {
        void recordCleaned(movedBytes, movedItems);
        setSelection(new Set());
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
    removal,
    undone,
    load,
    clean,
  };
}

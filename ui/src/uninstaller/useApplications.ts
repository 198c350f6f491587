// The Applications view's state: the list, the open application with its leftovers, and the
// uninstall.
import { useCallback, useMemo, useRef, useState } from "react";
import { getAppIcon, recordCleaned } from "../shell/commands";
import { errorText } from "../shell/describeError";
import { nearestSurvivor } from "../shell/focusLanding";
import { formatBytes } from "../shell/format";
import { useLocale, useText } from "../shell/LocaleProvider";
import { pathRef } from "../shell/pathRef";
import { currentPlatform } from "../shell/platform";
import { useListing, type ListingStatus } from "../shell/useListing";
import { useMounted } from "../shell/useMounted";
import { useRemoval } from "../shell/useRemoval";
import type { PutBackOutcome } from "../shell/putBack";
import { findResidues, listApplications, previewUninstall, uninstallApp } from "./api";
import { largestFootprint, sortApps, totalFootprint, withoutApp } from "./appList";
import { createIconCache } from "./iconCache";
import { initialTicks, tickedPaths, toggled, uninstallPlan } from "./leftovers";
import { isCancelled, isPackageManaged, removalTool } from "./removal";
import type { AppEntry, RemovalPreview, Residue, SortOrder } from "./types";
import { uninstallerLinuxText, uninstallerText } from "./UninstallerView.text";

export type Status = ListingStatus;

const NO_APPS: AppEntry[] = [];

export function useApplications() {
  const t = useText(uninstallerText, uninstallerLinuxText);
  const { locale } = useLocale();
  const mounted = useMounted();

  const [order, setOrder] = useState<SortOrder>("size");

  // Applications are told apart by `pathRef`, which is also what goes back to the back end.
  const [openPath, setOpenPath] = useState<string | null>(null);
  // The row the list gives focus to when it shows again after the detail: the application that
  // was open, or the one that took its place once it was uninstalled.
  const [returnTo, setReturnTo] = useState<string | null>(null);
  const [residues, setResidues] = useState<Residue[]>([]);
  const [residueStatus, setResidueStatus] = useState<Status>("loading");
  const [residueError, setResidueError] = useState("");
  const [ticks, setTicks] = useState<ReadonlySet<string>>(new Set());

  const [confirming, setConfirming] = useState(false);
  // The uninstall's notices: the error one on the detail; the success one, with Undo for its
  // Trash part, on the list, where the Undo action's error shows too.
  const removal = useRemoval();
  const [undoError, setUndoError] = useState<string | null>(null);

  // For an application its package system removes: what would go, asked when it is opened.
  const [preview, setPreview] = useState<RemovalPreview | null>(null);
  const [previewStatus, setPreviewStatus] = useState<Status>("ready");
  const [previewError, setPreviewError] = useState("");

  // One cache for the life of the view: every path is asked for once.
  const [icons] = useState(() => createIconCache(getAppIcon));

  // Listed at mount and again for every "Try again"; on Linux also when the language changes,
  // since the entries' names are translated.
  const nameLocale = currentPlatform() === "linux" ? locale : undefined;
  const fetchApps = useCallback(() => listApplications(nameLocale), [nameLocale]);
  const listing = useListing(fetchApps, NO_APPS);
  const { value: apps, set: setApps, reload } = listing;

  const sorted = useMemo(() => sortApps(apps, order, locale), [apps, order, locale]);
  const total = useMemo(() => totalFootprint(apps), [apps]);
  const largest = useMemo(() => largestFootprint(apps), [apps]);
  const openApp = useMemo(() => apps.find((a) => pathRef(a) === openPath) ?? null, [apps, openPath]);
  const plan = useMemo(() => (openApp ? uninstallPlan(openApp, residues, ticks) : null), [openApp, residues, ticks]);

  // The open application as the latest click left it; answers for another one are dropped.
  const openRef = useRef<string | null>(null);

  const open = async (app: AppEntry) => {
    if (app.isSystem) return;
    const ref = pathRef(app);
    openRef.current = ref;
    setOpenPath(ref);
    setResidues([]);
    setTicks(new Set());
    setResidueError("");
    removal.dismissError();
    setResidueStatus("loading");
    setPreview(null);
    setPreviewError("");
    setPreviewStatus(isPackageManaged(app) ? "loading" : "ready");
    if (isPackageManaged(app)) {
      previewUninstall(app).then(
        (p) => {
          if (!mounted.current || openRef.current !== ref) return;
          setPreview(p);
          setPreviewStatus("ready");
        },
        (e: unknown) => {
          if (!mounted.current || openRef.current !== ref) return;
          setPreviewError(errorText(e));
          setPreviewStatus("error");
        },
      );
    }
    try {
      const found = await findResidues(app.bundleId, app.name, ref);
      if (!mounted.current || openRef.current !== ref) return;
      setResidues(found);
      setTicks(initialTicks(found));
      setResidueStatus("ready");
    } catch (e) {
      if (!mounted.current || openRef.current !== ref) return;
      setResidueError(errorText(e));
      setResidueStatus("error");
    }
  };

  const close = () => {
    setReturnTo(openRef.current);
    openRef.current = null;
    setOpenPath(null);
    setConfirming(false);
    removal.dismissError();
  };

  const toggle = (path: string) => setTicks((s) => toggled(s, path));

  const askUninstall = () => setConfirming(true);

  const uninstall = async () => {
    if (!openApp || !plan) return;
    const app = openApp;
    setConfirming(false);
    setUndoError(null);
    await removal.remove(() => uninstallApp(app, tickedPaths(residues, ticks)), {
      done: () =>
        isPackageManaged(app) && app.kind
          ? t.removedNotice(app.name, removalTool(app.kind), formatBytes(plan.totalBytes - app.bundleBytes))
          : t.uninstalledNotice(app.name, formatBytes(plan.totalBytes)),
      failed: (e) => (isCancelled(errorText(e)) ? t.cancelledNotice : t.uninstallFailed(errorText(e))),
      whileBusy: () => {
        const ref = pathRef(app);
        void recordCleaned(plan.totalBytes, plan.itemCount);
        const left = withoutApp(apps, ref);
        const keys = (list: readonly AppEntry[]) => sortApps(list, order, locale).map(pathRef);
        setReturnTo(nearestSurvivor(keys(apps), ref, keys(left)));
        setApps(left);
        openRef.current = null;
        setOpenPath(null);
      },
    });
  };

  // The list is read again after the Undo action, so an application put back shows again.
  const undone = (outcome: PutBackOutcome) => {
    removal.undone(outcome, setUndoError);
    listApplications().then(
      (list) => {
        if (mounted.current) setApps(list);
      },
      () => undefined,
    );
  };

  return {
    listStatus: listing.status,
    apps: sorted,
    listError: listing.error,
    order,
    setOrder,
    total,
    largest,
    reload,
    icons,
    openApp,
    returnTo,
    open,
    close,
    residues,
    residueStatus,
    residueError,
    ticks,
    toggle,
    plan,
    confirming,
    setConfirming,
    askUninstall,
    uninstall,
    busy: removal.busy,
    removal,
    undone,
    undoError,
    preview,
    previewStatus,
    previewError,
  };
}

export type ApplicationsState = ReturnType<typeof useApplications>;

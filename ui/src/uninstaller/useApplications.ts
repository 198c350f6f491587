// The Applications view's commands around its reducer: the listing, opening an application
// (its leftovers, and for a package what its removal takes along), the uninstall and its Undo.
import { useCallback, useMemo, useReducer, useState } from "react";
import { getAppIcon, recordCleaned } from "../shell/commands";
import { errorText } from "../shell/describeError";
import { formatBytes } from "../shell/format";
import { useLocale, useText } from "../shell/LocaleProvider";
import { pathRef } from "../shell/pathRef";
import { currentPlatform } from "../shell/platform";
import { useListingInto, type ListingStatus } from "../shell/useListing";
import { useRemoval } from "../shell/useRemoval";
import type { PutBackOutcome } from "../shell/putBack";
import { findResidues, listApplications, previewUninstall, uninstallApp } from "./api";
import { largestFootprint, sortApps, totalFootprint } from "./appList";
import { createIconCache } from "./iconCache";
import { tickedPaths, uninstallPlan } from "./leftovers";
import { isCancelled, isPackageManaged, removalTool } from "./removal";
import type { AppEntry, SortOrder } from "./types";
import { INITIAL_UNINSTALLER, uninstallerReducer } from "./uninstallerState";
import { uninstallerLinuxText, uninstallerText } from "./UninstallerView.text";

export type Status = ListingStatus;

export function useApplications() {
  const t = useText(uninstallerText, uninstallerLinuxText);
  const { locale } = useLocale();
  const [state, dispatch] = useReducer(uninstallerReducer, INITIAL_UNINSTALLER);
  // The uninstall's notices: the error one on the detail; the success one, with Undo for its
  // Trash part, on the list, where the Undo action's error shows too.
  const removal = useRemoval([state, dispatch]);
  const { apps, order, openPath, residues, ticks } = state;

  // One cache for the life of the view: every path is asked for once.
  const [icons] = useState(() => createIconCache(getAppIcon));

  // Listed at mount and again for every "Try again"; on Linux also when the language changes,
  // since the entries' names are translated.
  const nameLocale = currentPlatform() === "linux" ? locale : undefined;
  const fetchApps = useCallback(() => listApplications(nameLocale), [nameLocale]);
  const take = useCallback((list: AppEntry[]) => dispatch({ type: "listed", apps: list }), []);
  const listing = useListingInto(fetchApps, take);

  const sorted = useMemo(() => sortApps(apps, order, locale), [apps, order, locale]);
  const total = useMemo(() => totalFootprint(apps), [apps]);
  const largest = useMemo(() => largestFootprint(apps), [apps]);
  const openApp = useMemo(() => apps.find((a) => pathRef(a) === openPath) ?? null, [apps, openPath]);
  const plan = useMemo(() => (openApp ? uninstallPlan(openApp, residues, ticks) : null), [openApp, residues, ticks]);

  // The answers name the application they are for; the reducer drops those for another one.
  const open = async (app: AppEntry) => {
    if (app.isSystem) return;
    const ref = pathRef(app);
    dispatch({ type: "opened", app });
    if (isPackageManaged(app)) {
      previewUninstall(app).then(
        (preview) => dispatch({ type: "previewFound", ref, preview }),
        (e: unknown) => dispatch({ type: "previewFailed", ref, message: errorText(e) }),
      );
    }
    try {
      dispatch({ type: "residuesFound", ref, residues: await findResidues(app.bundleId, app.name, ref) });
    } catch (e) {
      dispatch({ type: "residuesFailed", ref, message: errorText(e) });
    }
  };

  const uninstall = async () => {
    if (!openApp || !plan) return;
    const app = openApp;
    await removal.remove(() => uninstallApp(app, tickedPaths(residues, ticks)), {
      done: () =>
        isPackageManaged(app) && app.kind
          ? t.removedNotice(app.name, removalTool(app.kind), formatBytes(plan.totalBytes - app.bundleBytes))
          : t.uninstalledNotice(app.name, formatBytes(plan.totalBytes)),
      failed: (e) => (isCancelled(errorText(e)) ? t.cancelledNotice : t.uninstallFailed(errorText(e))),
      whileBusy: () => {
        void recordCleaned(plan.totalBytes, plan.itemCount);
        dispatch({ type: "uninstalled", ref: pathRef(app), locale });
      },
    });
  };

  // The list is read again after the Undo action, so an application put back shows again.
  const undone = (outcome: PutBackOutcome) => {
    removal.undone(outcome, (message) => dispatch({ type: "undoFailed", message }));
    fetchApps().then(take, () => undefined);
  };

  const actions = useMemo(
    () => ({
      setOrder: (next: SortOrder) => dispatch({ type: "order", order: next }),
      close: () => dispatch({ type: "closed" }),
      toggle: (path: string) => dispatch({ type: "toggle", path }),
      askUninstall: () => dispatch({ type: "confirm", open: true }),
      setConfirming: (open: boolean) => dispatch({ type: "confirm", open }),
    }),
    [],
  );

  return {
    listStatus: listing.status,
    apps: sorted,
    listError: listing.error,
    order,
    total,
    largest,
    reload: listing.reload,
    icons,
    openApp,
    returnTo: state.returnTo,
    open,
    residues,
    residueStatus: state.residueStatus,
    residueError: state.residueError,
    ticks,
    plan,
    confirming: state.confirming,
    uninstall,
    busy: removal.busy,
    removal,
    undone,
    undoError: state.undoError,
    preview: state.preview,
    previewStatus: state.previewStatus,
    previewError: state.previewError,
    ...actions,
  };
}

export type ApplicationsState = ReturnType<typeof useApplications>;

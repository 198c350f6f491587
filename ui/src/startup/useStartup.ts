// The Startup view's state: the items, the rows being switched with their errors, and the
// icons of the applications the items belong to.
import { useEffect, useRef, useState } from "react";
import { errorText } from "../shell/describeError";
import { useText } from "../shell/LocaleProvider";
import type { PutBackOutcome } from "../shell/putBack";
import { useListing, type ListingStatus } from "../shell/useListing";
import { useMounted } from "../shell/useMounted";
import { useRemoval } from "../shell/useRemoval";
import { getAppIcon, trashPaths } from "../shell/commands";
import { listStartupItems, setStartupEnabled } from "./api";
import { iconPathsToRequest, isNoUserManager, shownName, withItem, withoutItem } from "./items";
import { startupLinuxText, startupText } from "./StartupView.text";
import type { StartupItem } from "./types";

export type Status = ListingStatus;

const NO_ITEMS: StartupItem[] = [];

export function useStartup() {
  const t = useText(startupText, startupLinuxText);
  const mounted = useMounted();
  // Listed at mount and again for every "Try again".
  const listing = useListing(listStartupItems, NO_ITEMS);
  const { value: items, set: setItems } = listing;
  const [busyIds, setBusyIds] = useState<ReadonlySet<string>>(new Set());
  const [rowErrors, setRowErrors] = useState<ReadonlyMap<string, string>>(new Map());
  const [icons, setIcons] = useState<ReadonlyMap<string, string>>(new Map());
  const requested = useRef(new Set<string>());
  const busyRef = useRef(new Set<string>());
  const removal = useRemoval();

  const reload = listing.reload;

  // New application paths are marked at once and fetched one after another.
  useEffect(() => {
    const paths = iconPathsToRequest(items, requested.current);
    if (paths.length === 0) return;
    for (const p of paths) requested.current.add(p);
    void (async () => {
      for (const p of paths) {
        try {
          const image = await getAppIcon(p);
          if (!mounted.current) return;
          if (image) setIcons((m) => new Map(m).set(p, image));
        } catch {
          // The row keeps its kind's icon.
        }
      }
    })();
  }, [items, mounted]);

  const setBusy = (id: string, on: boolean) => {
    if (on) busyRef.current.add(id);
    else busyRef.current.delete(id);
    setBusyIds(new Set(busyRef.current));
  };

  const toggle = async (item: StartupItem) => {
    if (busyRef.current.has(item.id)) return;
    const wanted = !item.enabled;
    setRowErrors((m) => {
      const next = new Map(m);
      next.delete(item.id);
      return next;
    });
    setBusy(item.id, true);
    setItems((list) => withItem(list, item.id, { ...item, enabled: wanted }));
    try {
      const after = await setStartupEnabled(item.id, wanted);
      if (!mounted.current) return;
      setItems((list) => withItem(list, item.id, after));
    } catch (e) {
      if (!mounted.current) return;
      setItems((list) => withItem(list, item.id, item));
      const text = errorText(e);
      setRowErrors((m) => new Map(m).set(item.id, isNoUserManager(text) ? t.noUserManager(item.name) : text));
    } finally {
      if (mounted.current) setBusy(item.id, false);
    }
  };

  // Linux: the user's own entry or unit file goes to the Trash, and the list drops its row.
  const trash = async (item: StartupItem) => {
    if (busyRef.current.has(item.id)) return;
    setBusy(item.id, true);
    await removal.remove(() => trashPaths([item.path]), {
      done: () => t.trashed(shownName(item)),
      failed: (e) => t.trashFailed(errorText(e)),
      whileBusy: () => setItems((list) => withoutItem(list, item.id)),
    });
    if (mounted.current) setBusy(item.id, false);
  };

  // The list is read again after the Undo action, to show the row back.
  const undone = async (outcome: PutBackOutcome) => {
    removal.undone(outcome);
    try {
      const list = await listStartupItems();
      if (mounted.current) setItems(list);
    } catch {
      // The rows stay as they are; "Try again" reads them later.
    }
  };

  return {
    status: listing.status,
    items,
    loadError: listing.error,
    reload,
    busyIds,
    rowErrors,
    icons,
    toggle,
    trash,
    undone,
    removal,
  };
}

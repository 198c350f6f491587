// Loading the grants and taking them back, with the System Settings pane as the way out when
// macOS refuses.
import { useCallback, useRef, useState } from "react";
import { openSettingsPane } from "../shell/commands";
import { useText } from "../shell/LocaleProvider";
import { useListing } from "../shell/useListing";
import { useMounted } from "../shell/useMounted";
import { listAppPermissions, resetPermission } from "./api";
import { needsFullDiskAccess, storeUnavailableDetail } from "./apps";
import { permissionsLinuxText, permissionsText } from "./PermissionsView.text";
import { revoke, type PendingRevocation } from "./revoke";
import type { AppPermissions } from "./types";

export type PermissionsState =
  | { kind: "loading" }
  | { kind: "ready"; apps: AppPermissions[] }
  | { kind: "fda" }
  | { kind: "store"; detail: string }
  | { kind: "error"; message: string };

const LOADING: PermissionsState = { kind: "loading" };

/** The listing as the view's state: ready, the access card, or the error. */
async function fetchState(): Promise<PermissionsState> {
  try {
    const apps = await listAppPermissions();
    return { kind: "ready", apps: Array.isArray(apps) ? apps : [] };
  } catch (e) {
    if (needsFullDiskAccess(e)) return { kind: "fda" };
    const detail = storeUnavailableDetail(e);
    return detail === null ? { kind: "error", message: String(e) } : { kind: "store", detail };
  }
}

export function usePermissions() {
  const t = useText(permissionsText, permissionsLinuxText);
  const mounted = useMounted();
  // Listed at mount, again for "Try again" and after every revocation; a failure is one of the
  // states the answer gives, never the listing's own error.
  const listing = useListing(fetchState, LOADING);
  const state = listing.status === "loading" ? LOADING : listing.value;
  const load = listing.reload;
  const [filter, setFilter] = useState("");
  const [pending, setPending] = useState<PendingRevocation | null>(null);
  const [notice, setNotice] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  // Read synchronously by the dialog's close request, which comes in the same click.
  const busyRef = useRef(false);

  const confirm = async () => {
    if (!pending || busyRef.current) return;
    busyRef.current = true;
    setBusy(true);
    const { app, permission } = pending;
    const outcome = await revoke(pending, resetPermission);
    if (!mounted.current) return;
    if (outcome.ok) {
      setNotice(permission ? t.revoked(permission.label, app.name) : t.revokedAll(app.name));
    } else {
      setNotice(t.revokeFallback(outcome.failed.label, app.name));
      void openSettingsPane(outcome.failed.category).catch(() => undefined);
    }
    busyRef.current = false;
    setBusy(false);
    setPending(null);
    load();
  };

  const closeDialog = useCallback((open: boolean) => {
    if (!open && !busyRef.current) setPending(null);
  }, []);

  return { state, filter, setFilter, pending, ask: setPending, closeDialog, confirm, notice, busy, load };
}

// Filtering, splitting and what may be revoked from here.
import type { AppPermissions } from "./types";

/** This program's own bundle identifier: its grants are managed in System Settings only. */
export const OWN_CLIENT = "app.vornix";

/** The code the listing fails with when Full Disk Access is missing. */
export function needsFullDiskAccess(error: unknown): boolean {
  return String(error).includes("FDA_REQUIRED");
}

/** The code the listing fails with when the desktop's permission store cannot be reached. */
const STORE_UNAVAILABLE = "PERMISSION_STORE_UNAVAILABLE";

/** The reason after the code when the permission store could not be read; null for any other failure. */
export function storeUnavailableDetail(error: unknown): string | null {
  const text = String(error);
  const at = text.indexOf(STORE_UNAVAILABLE);
  if (at < 0) return null;
  return text.slice(at + STORE_UNAVAILABLE.length).replace(/^:\s*/u, "");
}

/** Name, client or a permission's label contains the trimmed, lower-cased query. */
export function matchesQuery(app: AppPermissions, filter: string): boolean {
  const q = filter.trim().toLowerCase();
  if (q === "") return true;
  return (
    app.name.toLowerCase().includes(q) ||
    app.client.toLowerCase().includes(q) ||
    app.permissions.some((p) => p.label.toLowerCase().includes(q))
  );
}

/** Installed applications and leftover entries, each keeping the listing's order. */
export function splitInstalled(apps: readonly AppPermissions[]): {
  installed: AppPermissions[];
  leftovers: AppPermissions[];
} {
  return { installed: apps.filter((a) => a.installed), leftovers: apps.filter((a) => !a.installed) };
}

/** Installed, identified by a bundle identifier, and not this program. */
export function isRevocable(app: AppPermissions): boolean {
  return app.installed && !app.isPath && app.client !== OWN_CLIENT;
}

/** "Revoke all" only makes sense with more than one permission. */
export function canRevokeAll(app: AppPermissions): boolean {
  return isRevocable(app) && app.permissions.length > 1;
}

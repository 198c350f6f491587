// Taking permissions back: one, or all of an application's in order. A failure never stops the
// loop; the first failed permission is the one the user is sent to System Settings for.
import type { AppPermissions, Permission } from "./types";

export type PendingRevocation = { app: AppPermissions; permission: Permission | null };

export type RevocationOutcome = { ok: true } | { ok: false; failed: Permission };

export async function revoke(
  pending: PendingRevocation,
  reset: (category: string, client: string) => Promise<unknown>,
): Promise<RevocationOutcome> {
  const list = pending.permission ? [pending.permission] : pending.app.permissions;
  let failed: Permission | null = null;
  for (const p of list) {
    try {
      await reset(p.category, pending.app.client);
    } catch {
      failed ??= p;
    }
  }
  return failed ? { ok: false, failed } : { ok: true };
}

import { Button } from "../shell/components/Button";
import { openSettingsPane } from "../shell/commands";
import { cn } from "../shell/cn";
import { useText } from "../shell/LocaleProvider";
import { AppAvatar } from "./AppAvatar";
import { canRevokeAll, isRevocable } from "./apps";
import { PermissionChip } from "./PermissionChip";
import { permissionsLinuxText, permissionsText } from "./PermissionsView.text";
import type { PendingRevocation } from "./revoke";
import type { AppPermissions } from "./types";

type Props = { app: AppPermissions; dimmed?: boolean; onAsk: (p: PendingRevocation) => void };

export function AppCard({ app, dimmed, onAsk }: Props) {
  const t = useText(permissionsText, permissionsLinuxText);
  const revocable = isRevocable(app);
  return (
    // A dimmed card dims its frame (dashed, on the page's own background), never its text,
    // which keeps the contrast of every chip and line.
    <article
      data-client={app.client}
      data-focus-row={app.client}
      aria-label={app.name}
      className={cn(
        "flex flex-col gap-3 rounded-xl border p-3.5",
        dimmed ? "border-dashed border-input bg-transparent" : "border-border bg-card",
      )}
    >
      <div className="flex items-start gap-3">
        <AppAvatar app={app} />
        <div className="min-w-0 flex-1">
          <div className="truncate text-[13.5px] font-semibold" title={app.name}>
            {app.name}
          </div>
          <div className="num truncate text-[11px] text-muted-foreground" title={app.client}>
            {app.client}
          </div>
        </div>
        {canRevokeAll(app) ? (
          <Button variant="outline" size="sm" onClick={() => onAsk({ app, permission: null })}>
            {t.revokeAll}
          </Button>
        ) : null}
      </div>
      <div className="flex flex-wrap gap-1.5">
        {app.permissions.map((p) => (
          <PermissionChip
            key={p.category}
            permission={p}
            onReveal={() => void openSettingsPane(p.category).catch(() => undefined)}
            onRevoke={revocable ? () => onAsk({ app, permission: p }) : null}
          />
        ))}
      </div>
    </article>
  );
}

import { Check, HardDrive, PackageX, Trash2 } from "lucide-react";
import { AccessFailure } from "../shell/AccessFailure";
import { Button } from "../shell/components/Button";
import { EmptyState } from "../shell/components/EmptyState";
import { Skeleton } from "../shell/components/Skeleton";
import { Tabs } from "../shell/components/Tabs";
import { RemovalNotices } from "../shell/components/RemovalNotices";
import { ViewHeader } from "../shell/components/ViewHeader";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import { AppDetail } from "./AppDetail";
import { AppList } from "./AppList";
import type { SortOrder } from "./types";
import { UninstallConfirmDialog } from "./UninstallConfirmDialog";
import { uninstallerLinuxText, uninstallerText } from "./UninstallerView.text";
import { useApplications } from "./useApplications";

export function UninstallerView() {
  const t = useText(uninstallerText, uninstallerLinuxText);
  const s = useApplications();

  if (s.openApp && s.plan) {
    const app = s.openApp;
    return (
      <div className="flex h-full flex-col">
        <ViewHeader
          eyebrow={t.eyebrowDetail}
          title={app.name}
          actions={
            <>
              <span className="text-sm text-muted-foreground">
                {t.total}
                <span className="font-mono font-semibold text-primary tabular-nums" data-testid="uninstall-total">
                  {formatBytes(s.plan.totalBytes)}
                </span>
              </span>
              {/* Marked busy rather than disabled while it works, so that it keeps the keyboard focus. */}
              <Button
                aria-disabled={s.busy}
                aria-busy={s.busy}
                className={s.busy ? "opacity-45" : undefined}
                onClick={() => {
                  if (!s.busy) s.askUninstall();
                }}
                data-testid="uninstall-button"
              >
                <Trash2 size={15} aria-hidden />
                {t.uninstall}
              </Button>
            </>
          }
        />
        <AppDetail s={s} app={app} />
        <UninstallConfirmDialog
          open={s.confirming}
          onOpenChange={s.setConfirming}
          app={app}
          plan={s.plan}
          onConfirm={() => void s.uninstall()}
        />
      </div>
    );
  }

  const ready = s.listStatus === "ready" && s.apps.length > 0;
  const header = (
    <ViewHeader
      eyebrow={t.eyebrowList}
      title={t.titleList}
      actions={
        ready ? (
          <span className="text-sm text-muted-foreground" data-testid="apps-total">
            <strong className="font-semibold text-foreground">{s.apps.length}</strong>
            {t.appsCount(s.apps.length)}
            <span className="font-mono tabular-nums">{formatBytes(s.total)}</span>
          </span>
        ) : null
      }
    />
  );
  const notice =
    s.removal.successNotice || s.undoError ? (
      // The list tells the Undo action's error; the uninstall's own shows on the detail.
      <RemovalNotices removal={{ ...s.removal, errorNotice: s.undoError }} onUndone={(outcome) => s.undone(outcome)} />
    ) : null;

  let body;
  if (s.listStatus === "loading") {
    body = (
      <div className="space-y-2 px-7 py-5" aria-busy="true">
        {Array.from({ length: 8 }, (_, i) => (
          <Skeleton key={i} className="h-12 w-full" />
        ))}
      </div>
    );
  } else if (s.listStatus === "error") {
    body = (
      <AccessFailure
        icon={HardDrive}
        title={t.listErrorTitle}
        description={t.listErrorBody(s.listError)}
        onRetry={() => void s.reload()}
      />
    );
  } else if (s.apps.length === 0) {
    body = notice ? (
      <div className="px-7 py-5">{notice}</div>
    ) : (
      <EmptyState icon={PackageX} title={t.noAppsTitle} description={t.noAppsBody} />
    );
  } else {
    const list = (
      <AppList
        apps={s.apps}
        largest={s.largest}
        icons={s.icons}
        onOpen={(a) => void s.open(a)}
        label={t.eyebrowList}
        focusPath={s.returnTo}
      />
    );
    body = (
      <div className="flex min-h-0 flex-1 flex-col gap-3 px-7 py-5">
        {notice}
        <p className="text-xs text-muted-foreground">{t.listHint(s.apps.length)}</p>
        <Tabs<SortOrder>
          value={s.order}
          onChange={s.setOrder}
          label={t.sortLabel}
          className="min-h-0 flex-1 gap-3"
          tabs={[
            { value: "size", label: t.sortSize, content: list },
            { value: "name", label: t.sortName, content: list },
          ]}
        />
        <p className="flex items-center gap-1.5 font-mono text-[11px] text-muted-foreground">
          <Check size={12} aria-hidden />
          {t.listNote}
        </p>
      </div>
    );
  }

  return (
    <div className="flex h-full flex-col">
      {header}
      {body}
    </div>
  );
}

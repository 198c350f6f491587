import { Info, Loader2, Search, ShieldAlert, TriangleAlert } from "lucide-react";
import { openSettingsPane } from "../shell/commands";
import { Button } from "../shell/components/Button";
import { ConfirmDialog } from "../shell/components/ConfirmDialog";
import { ViewHeader } from "../shell/components/ViewHeader";
import { formatCount } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import { AppCard } from "./AppCard";
import { matchesQuery, splitInstalled } from "./apps";
import { permissionsLinuxText, permissionsText } from "./PermissionsView.text";
import type { AppPermissions } from "./types";
import { usePermissions } from "./usePermissions";

const GRID = "grid grid-cols-1 gap-3 md:grid-cols-2 xl:grid-cols-3";

function ReadyList({
  apps,
  filter,
  setFilter,
  onAsk,
}: {
  apps: AppPermissions[];
  filter: string;
  setFilter: (f: string) => void;
  onAsk: Parameters<typeof AppCard>[0]["onAsk"];
}) {
  const t = useText(permissionsText, permissionsLinuxText);
  if (apps.length === 0) return <p className="text-[13px] text-muted-foreground">{t.empty}</p>;
  const { installed, leftovers } = splitInstalled(apps.filter((a) => matchesQuery(a, filter)));
  return (
    <>
      <div className="relative">
        <Search
          size={15}
          className="pointer-events-none absolute top-1/2 left-3 -translate-y-1/2 text-muted-foreground"
          aria-hidden
        />
        <input
          type="search"
          value={filter}
          onChange={(e) => setFilter(e.target.value)}
          placeholder={t.searchPlaceholder}
          aria-label={t.searchPlaceholder}
          className="h-9 w-full rounded-lg border border-input bg-transparent pr-3 pl-9 text-[13px] outline-none placeholder:text-muted-foreground focus-visible:ring-2 focus-visible:ring-ring"
        />
      </div>
      {installed.length === 0 && leftovers.length === 0 ? (
        <p className="text-[13px] text-muted-foreground">{t.noMatch}</p>
      ) : null}
      {installed.length > 0 ? (
        <section aria-labelledby="perm-installed" className="flex flex-col gap-2.5" data-focus-list="perm-installed">
          <h2 id="perm-installed" className="num text-[12px] text-muted-foreground outline-none" data-focus-heading>
            {formatCount(installed.length)} {installed.length === 1 ? t.countOne : t.countMany}
          </h2>
          <div className={GRID}>
            {installed.map((a) => (
              <AppCard key={a.client} app={a} onAsk={onAsk} />
            ))}
          </div>
        </section>
      ) : null}
      {leftovers.length > 0 ? (
        <section
          aria-labelledby="perm-leftovers"
          className="flex flex-col gap-2.5"
          data-testid="leftovers"
          data-focus-list="perm-leftovers"
        >
          <div>
            <h2 id="perm-leftovers" className="eyebrow outline-none" data-focus-heading>
              {t.orphanTitle}
            </h2>
            <p className="mt-1 text-[12px] text-muted-foreground">{t.orphanBody}</p>
          </div>
          <div className={GRID}>
            {leftovers.map((a) => (
              <AppCard key={a.client} app={a} dimmed onAsk={onAsk} />
            ))}
          </div>
        </section>
      ) : null}
      <p className="flex items-center gap-2 text-[12px] text-muted-foreground">
        <TriangleAlert size={13} aria-hidden />
        {t.caveat}
      </p>
    </>
  );
}

/** Which applications hold which privacy permissions, with a way to take them back. */
export function PermissionsView() {
  const t = useText(permissionsText, permissionsLinuxText);
  const s = usePermissions();
  const st = s.state;

  let body;
  if (st.kind === "loading") {
    body = (
      <div className="flex items-center gap-2.5 py-6 text-[13px] text-muted-foreground" role="status">
        <Loader2 size={16} className="animate-spin" aria-hidden />
        {t.scanning}
      </div>
    );
  } else if (st.kind === "fda") {
    body = (
      <div className="flex flex-col items-start gap-3 rounded-xl border border-border bg-card p-5" data-testid="fda-card">
        <div className="flex items-center gap-2.5">
          <ShieldAlert size={20} className="text-amber-600 dark:text-amber-400" aria-hidden />
          <h2 className="text-[15px] font-semibold">{t.fdaTitle}</h2>
        </div>
        <p className="text-[13px] text-muted-foreground">{t.fdaBody}</p>
        <Button onClick={() => void openSettingsPane("fda").catch(() => undefined)}>{t.fdaBtn}</Button>
      </div>
    );
  } else if (st.kind === "store") {
    body = (
      <div className="flex flex-col items-start gap-3 rounded-xl border border-border bg-card p-5" data-testid="store-card">
        <div className="flex items-center gap-2.5">
          <ShieldAlert size={20} className="text-amber-600 dark:text-amber-400" aria-hidden />
          <h2 className="text-[15px] font-semibold">{t.storeTitle}</h2>
        </div>
        <p className="text-[13px] text-muted-foreground">{t.storeBody}</p>
        {st.detail ? (
          <p className="num text-[12px] break-words text-muted-foreground">
            {t.storeDetail} {st.detail}
          </p>
        ) : null}
        <Button variant="outline" size="sm" onClick={() => void s.load()}>
          {t.retry}
        </Button>
      </div>
    );
  } else if (st.kind === "error") {
    body = (
      <div
        role="alert"
        className="flex items-start gap-2.5 rounded-lg border border-destructive/40 bg-destructive/10 px-3.5 py-2.5 text-[13px] break-words"
      >
        <TriangleAlert size={15} className="mt-0.5 shrink-0 text-destructive" aria-hidden />
        {st.message}
      </div>
    );
  } else {
    body = <ReadyList apps={st.apps} filter={s.filter} setFilter={s.setFilter} onAsk={s.ask} />;
  }

  const pending = s.pending;
  const showRescan = st.kind === "ready" && st.apps.length > 0;

  return (
    <div className="flex h-full flex-col">
      <ViewHeader
        eyebrow={t.eyebrow}
        title={t.title}
        actions={
          showRescan ? (
            <Button variant="outline" size="sm" onClick={() => void s.load()}>
              {t.retry}
            </Button>
          ) : null
        }
      />
      <div className="min-h-0 flex-1 overflow-y-auto px-7 py-6">
        <div className="mx-auto flex max-w-[64rem] flex-col gap-4">
          <p className="text-[13px] text-muted-foreground">{t.intro}</p>
          {s.notice ? (
            <div
              role="status"
              className="flex items-start gap-2.5 rounded-lg border border-border bg-muted/60 px-3.5 py-2.5 text-[13px]"
            >
              <Info size={15} className="mt-0.5 shrink-0 text-muted-foreground" aria-hidden />
              {s.notice}
            </div>
          ) : null}
          {body}
        </div>
      </div>
      <ConfirmDialog
        open={pending !== null}
        onOpenChange={s.closeDialog}
        title={pending?.permission ? t.revokeTitle : t.revokeAllTitle}
        description={
          pending ? (
            <p>
              {pending.permission
                ? t.revokeBody(pending.app.name, pending.permission.label)
                : t.revokeAllBody(pending.app.name, pending.app.permissions.length)}
            </p>
          ) : null
        }
        cancelLabel={t.cancel}
        actionLabel={t.revokeConfirm}
        onAction={() => void s.confirm()}
        destructive
        busy={s.busy}
        keepOpenOnAction
      />
    </div>
  );
}

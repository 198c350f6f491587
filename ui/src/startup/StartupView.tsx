import { Info, Power, RotateCcw, Rocket } from "lucide-react";
import { AccessFailure } from "../shell/AccessFailure";
import { EmptyState } from "../shell/components/EmptyState";
import { RemovalNotices } from "../shell/components/RemovalNotices";
import { Skeleton } from "../shell/components/Skeleton";
import { ViewHeader } from "../shell/components/ViewHeader";
import { useText } from "../shell/LocaleProvider";
import { sections } from "./items";
import { StartupRow } from "./StartupRow";
import { startupLinuxText, startupText } from "./StartupView.text";
import type { StartupItem } from "./types";
import { useStartup } from "./useStartup";

type State = ReturnType<typeof useStartup>;

function Section({ name, title, items, s }: { name: string; title: string; items: StartupItem[]; s: State }) {
  const t = useText(startupText, startupLinuxText);
  return (
    <section className="space-y-2" data-focus-list={name}>
      <h2 className="eyebrow outline-none" data-focus-heading>
        {title} · {items.length}
      </h2>
      {items.length === 0 ? (
        <p className="rounded-xl border border-border bg-card px-4 py-3 text-sm text-muted-foreground">{t.sectionEmpty}</p>
      ) : (
        <ul className="overflow-hidden rounded-xl border border-border bg-card">
          {items.map((i) => (
            <StartupRow
              key={i.id}
              item={i}
              icon={i.appPath ? s.icons.get(i.appPath) : undefined}
              busy={s.busyIds.has(i.id)}
              error={s.rowErrors.get(i.id)}
              onToggle={() => void s.toggle(i)}
              onTrash={() => void s.trash(i)}
            />
          ))}
        </ul>
      )}
    </section>
  );
}

export function StartupView() {
  const t = useText(startupText, startupLinuxText);
  const s = useStartup();

  const notes = (
    <>
      <RemovalNotices removal={s.removal} onUndone={(outcome) => void s.undone(outcome)} />
      <div className="flex gap-3 rounded-xl border border-border bg-card px-4 py-3 text-sm">
        <RotateCcw size={16} className="mt-0.5 shrink-0 text-primary" aria-hidden />
        <p>{t.reversibleNote}</p>
      </div>
      <p className="flex gap-2 text-xs text-muted-foreground">
        <Info size={13} className="mt-px shrink-0" aria-hidden />
        {t.loginNote}
      </p>
    </>
  );

  let body;
  if (s.status === "loading") {
    body = (
      <div className="space-y-6 px-7 py-5" aria-busy="true">
        {[0, 1].map((k) => (
          <div key={k} className="space-y-2">
            <Skeleton className="h-3 w-32" />
            {[0, 1, 2].map((r) => (
              <Skeleton key={r} className="h-12 w-full" />
            ))}
          </div>
        ))}
      </div>
    );
  } else if (s.status === "error") {
    body = (
      <AccessFailure
        icon={Power}
        title={t.loadFailedTitle}
        description={t.loadFailedDesc(s.loadError)}
        offerAccess={false}
        onRetry={() => void s.reload()}
      />
    );
  } else if (s.items.length === 0) {
    body = (
      <div className="flex flex-1 flex-col gap-3 overflow-y-auto px-7 py-5">
        {notes}
        <EmptyState icon={Rocket} title={t.emptyTitle} description={t.emptyDesc} />
      </div>
    );
  } else {
    const { login, agents } = sections(s.items);
    body = (
      <div className="flex-1 space-y-5 overflow-y-auto px-7 py-5">
        <div className="space-y-3">{notes}</div>
        <Section name="startup-login" title={t.loginItems} items={login} s={s} />
        <Section name="startup-agents" title={t.launchAgents} items={agents} s={s} />
        <p className="flex items-center gap-1.5 font-mono text-[11px] text-muted-foreground">
          <RotateCcw size={12} aria-hidden />
          {t.reversibleFooter}
        </p>
      </div>
    );
  }

  return (
    <div className="flex h-full flex-col">
      <ViewHeader eyebrow={t.eyebrow} title={t.title} />
      {body}
    </div>
  );
}

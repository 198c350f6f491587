import { ChevronLeft, CircleCheck, TriangleAlert } from "lucide-react";
import { useEffect, useRef } from "react";
import { Notice } from "../shell/components/Notice";
import { Skeleton } from "../shell/components/Skeleton";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import { AppIcon } from "./AppIcon";
import { iconPath } from "./appList";
import { LeftoverGroups } from "./LeftoverGroups";
import { RemovalPreviewCard } from "./RemovalPreviewCard";
import { isPackageManaged } from "./removal";
import type { ApplicationsState } from "./useApplications";
import type { AppEntry } from "./types";
import { uninstallerLinuxText, uninstallerText } from "./UninstallerView.text";

/** The open application: its card, its leftovers with their ticks, and the foot note. */
export function AppDetail({ s, app }: { s: ApplicationsState; app: AppEntry }) {
  const t = useText(uninstallerText, uninstallerLinuxText);
  const back = useRef<HTMLButtonElement>(null);
  // The row that opened the detail is gone with the list: the way back takes the focus it had.
  useEffect(() => {
    if (document.activeElement === null || document.activeElement === document.body) back.current?.focus();
  }, []);
  return (
    <div className="flex-1 space-y-4 overflow-y-auto px-7 py-5">
      <button
        ref={back}
        type="button"
        onClick={s.close}
        className="inline-flex items-center gap-1 rounded text-sm text-muted-foreground outline-none hover:text-foreground focus-visible:ring-2 focus-visible:ring-ring"
      >
        <ChevronLeft size={16} aria-hidden />
        {t.backToList}
      </button>

      {s.removal.errorNotice ? <Notice kind="error" message={s.removal.errorNotice} /> : null}

      <div className="flex items-center gap-4 rounded-xl border border-border bg-card px-5 py-4">
        <AppIcon path={iconPath(app)} name={app.name} size={44} cache={s.icons} />
        <div className="min-w-0 flex-1">
          <div className="truncate text-[15px] font-semibold" title={app.name}>
            {app.name}
          </div>
          {app.version ? <div className="font-mono text-xs text-muted-foreground">{app.version}</div> : null}
          {app.bundleId ? <div className="truncate text-xs text-muted-foreground" title={app.bundleId}>
              {app.bundleId}
            </div> : null}
        </div>
        <span className="shrink-0 font-mono text-sm tabular-nums">{formatBytes(app.bundleBytes)}</span>
      </div>

      {isPackageManaged(app) ? <RemovalPreviewCard s={s} app={app} /> : null}

      <div className="flex items-center justify-between">
        <h2 className="eyebrow">{t.leftovers}</h2>
        {s.residueStatus === "ready" && s.residues.length > 0 ? (
          <span className="font-mono text-xs tabular-nums text-muted-foreground" data-testid="ticked-count">
            {t.selectedCount(s.ticks.size, s.residues.length)}
          </span>
        ) : null}
      </div>

      {s.residueStatus === "loading" ? (
        <div className="space-y-2" aria-busy="true">
          {Array.from({ length: 4 }, (_, i) => (
            <Skeleton key={i} className="h-12 w-full" />
          ))}
        </div>
      ) : s.residueStatus === "error" ? (
        <div role="alert" className="flex gap-3 rounded-xl border border-destructive/35 bg-destructive/10 px-4 py-3 text-sm">
          <TriangleAlert size={16} className="mt-0.5 shrink-0 text-destructive" aria-hidden />
          <div className="min-w-0">
            <div className="font-medium">{t.leftoverErrorTitle}</div>
            <p className="mt-1 text-muted-foreground">{t.leftoverErrorBody}</p>
            <p className="mt-1 font-mono text-[11px] break-words text-muted-foreground">{s.residueError}</p>
          </div>
        </div>
      ) : s.residues.length === 0 ? (
        <div className="flex items-center gap-2.5 rounded-xl border border-border bg-card px-4 py-3 text-sm text-muted-foreground">
          <CircleCheck size={16} className="shrink-0 text-success" aria-hidden />
          {t.noLeftovers}
        </div>
      ) : (
        <LeftoverGroups residues={s.residues} ticks={s.ticks} onToggle={s.toggle} disabled={s.busy} />
      )}

      <p className="font-mono text-[11px] text-muted-foreground">
        {isPackageManaged(app) ? t.detailNotePackage : t.detailNote}
      </p>
    </div>
  );
}

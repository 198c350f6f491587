import { HardDrive, Trash2 } from "lucide-react";
import { Button } from "../shell/components/Button";
import { ConfirmDialog } from "../shell/components/ConfirmDialog";
import { EmptyState } from "../shell/components/EmptyState";
import { RemovalNotices } from "../shell/components/RemovalNotices";
import { ViewHeader } from "../shell/components/ViewHeader";
import { AccessFailure } from "../shell/AccessFailure";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import { ActionBar } from "./ActionBar";
import { Breadcrumb } from "./Breadcrumb";
import { ScanningPane } from "./ScanningPane";
import { spaceLensText, spaceLensLinuxText } from "./SpaceLensView.text";
import { Treemap } from "./Treemap";
import { useSpaceLens } from "./useSpaceLens";

/** The home folder as a treemap: drill down, reveal, move one item at a time to the Trash. */
export function SpaceLensView() {
  const t = useText(spaceLensText, spaceLensLinuxText);
  const v = useSpaceLens();
  const root = v.stack[0] ?? null;
  const scanning = v.status === "scanning";

  const headerAction = scanning ? (
    <Button variant="outline" onClick={v.cancel} data-testid="lens-cancel">
      {t.cancel}
    </Button>
  ) : (
    <Button disabled={v.busy} onClick={() => void v.scan()} data-testid="lens-scan">
      {v.status === "ready" ? t.rescan : t.scan}
    </Button>
  );

  let body;
  if (v.status === "idle") {
    body = (
      <EmptyState
        icon={HardDrive}
        title={t.idleTitle}
        description={t.idleDesc}
        actions={<Button onClick={() => void v.scan()}>{t.scan}</Button>}
      />
    );
  } else if (v.status === "scanning") {
    body = <ScanningPane last={v.progress.last} count={v.progress.count} />;
  } else if (v.status === "error") {
    body = (
      <AccessFailure icon={HardDrive} title={t.errorTitle} description={t.errorDesc(v.error)} onRetry={() => void v.scan()} />
    );
  } else if (v.folder) {
    const folder = v.folder;
    body = (
      <div className="flex min-h-0 flex-1 flex-col gap-3 overflow-y-auto px-7 py-4">
        <RemovalNotices removal={v.removal} onUndone={(outcome) => void v.undone(outcome)} closeLabel={t.close} />
        <Breadcrumb stack={v.stack} onGo={v.goTo} />
        <div className="flex items-baseline justify-between gap-4 text-[12px] text-muted-foreground">
          <span className="truncate">{t.tagline}</span>
          <span className="num shrink-0 font-semibold text-foreground" data-testid="lens-folder-size">
            {formatBytes(folder.sizeBytes)}
          </span>
        </div>
        <Treemap
          folder={folder}
          version={v.version}
          selected={v.selected}
          hovered={v.hovered}
          onSelect={v.setSelected}
          onOpen={(n) => void v.open(n)}
          onHover={v.setHovered}
        />
        <ActionBar
          selected={v.selected}
          busy={v.busy}
          onOpen={(n) => void v.open(n)}
          onReveal={(n) => void v.reveal(n)}
          onTrash={v.setPending}
        />
        <p className="text-[11.5px] text-muted-foreground">{t.thresholdNote}</p>
      </div>
    );
  }

  const pending = v.pending;
  const pendingSize = pending ? formatBytes(pending.sizeBytes) : "";
  return (
    <div className="flex h-full flex-col" data-status={v.status}>
      <ViewHeader
        eyebrow={t.eyebrow}
        title={t.title}
        actions={
          <>
            {v.status === "ready" && root ? (
              <span className="num mr-2 text-[12px] text-muted-foreground" data-testid="lens-total">
                {t.total}
                <b className="text-foreground">{formatBytes(root.sizeBytes)}</b>
              </span>
            ) : null}
            {headerAction}
          </>
        }
      />
      <div className="flex min-h-0 flex-1 flex-col">{body}</div>
      <ConfirmDialog
        open={pending !== null}
        onOpenChange={(o) => {
          if (!o) v.setPending(null);
        }}
        icon={<Trash2 size={18} aria-hidden className="text-primary" />}
        title={t.confirmTitle}
        description={
          <>
            <p>
              <b className="num text-foreground">{pendingSize}</b> — <span className="num text-foreground">{pending?.name}</span>{" "}
              {t.willBeMoved}
            </p>
            <p>
              {t.nothingDeleted} <b className="text-foreground">{t.restorable}</b>
              {t.outOfScopeNote}
            </p>
          </>
        }
        cancelLabel={t.cancel}
        actionLabel={t.moveLabel(pendingSize)}
        onAction={() => void v.confirmRemove()}
      />
    </div>
  );
}

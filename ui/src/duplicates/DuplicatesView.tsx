import { Copy, HardDrive, ShieldCheck, Trash2 } from "lucide-react";
import { Button } from "../shell/components/Button";
import { ConfirmDialog } from "../shell/components/ConfirmDialog";
import { EmptyState } from "../shell/components/EmptyState";
import { RemovalNotices } from "../shell/components/RemovalNotices";
import { ViewHeader } from "../shell/components/ViewHeader";
import { AccessFailure } from "../shell/AccessFailure";
import { formatBytes, formatCount } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import { duplicatesText, duplicatesLinuxText } from "./DuplicatesView.text";
import { ExclusionList } from "../shell/exclusions/ExclusionList";
import { GroupList } from "./GroupList";
import { ScanProgressCard } from "./ScanProgressCard";
import { reclaimableBytes, totalFiles } from "./selection";
import { useDuplicates } from "./useDuplicates";

/** Sets of identical files in the user's folders; the user ticks the copies to move to the Trash. */
export function DuplicatesView() {
  const t = useText(duplicatesText, duplicatesLinuxText);
  const d = useDuplicates();
  const scanning = d.status === "scanning";
  const selectedSize = formatBytes(d.selectedBytes);

  const notices =
    d.removal.successNotice || d.removal.errorNotice ? (
      <div className="space-y-2 px-7 pt-4">
        <RemovalNotices removal={d.removal} onUndone={(outcome) => void d.undone(outcome)} closeLabel={t.close} />
      </div>
    ) : null;

  let body;
  if (d.status === "idle") {
    body = (
      <>
        <EmptyState
          icon={Copy}
          title={t.idleTitle}
          description={t.idleDesc}
          actions={
            <Button onClick={() => void d.scan()} data-testid="dup-scan-idle">
              {t.scanBtn}
            </Button>
          }
        />
        <section className="border-t border-border px-7 py-4" aria-labelledby="dup-excluded-title">
          <h2 id="dup-excluded-title" className="eyebrow mb-2.5">
            {t.excludedTitle}
          </h2>
          <ExclusionList />
        </section>
      </>
    );
  } else if (d.status === "scanning") {
    body = (
      <div className="flex-1 overflow-y-auto px-7">
        <ScanProgressCard progress={d.progress} />
      </div>
    );
  } else if (d.status === "error") {
    body = (
      <AccessFailure
        icon={HardDrive}
        title={t.errorTitle}
        description={t.errorDesc(d.error)}
        retryLabel={t.retry}
        onRetry={() => void d.scan()}
      />
    );
  } else if (!d.result || d.result.groups.length === 0) {
    body = <EmptyState icon={ShieldCheck} title={t.emptyTitle} description={t.emptyDesc} />;
  } else {
    const r = d.result;
    body = (
      <>
        <div className="flex items-baseline justify-between gap-4 px-7 pt-4 pb-3">
          <span className="num text-[12.5px] text-muted-foreground">{t.resultsHeader(formatCount(totalFiles(r)))}</span>
          <span className="num text-[13px] font-semibold text-primary" data-testid="dup-reclaimable">
            {t.reclaimable(formatBytes(reclaimableBytes(r)))}
          </span>
        </div>
        <GroupList
          groups={r.groups}
          selection={d.selection}
          disabled={d.busy}
          onToggle={d.toggle}
          onReveal={(p) => void d.reveal(p)}
          footer={<p className="pt-1 text-[11.5px] text-muted-foreground">{t.footerNote}</p>}
        />
        <div className="flex min-h-[58px] items-center justify-between gap-4 border-t border-border bg-card/60 px-7 py-2.5">
          <span className="num text-[12.5px] text-muted-foreground" data-testid="dup-selected">
            {t.footerSelected(selectedSize)}
          </span>
          <Button
            data-testid="dup-move"
            disabled={d.selection.size === 0 || d.busy}
            onClick={() => d.setConfirmOpen(true)}
          >
            <Trash2 size={15} aria-hidden />
            {t.moveToTrash(selectedSize)}
          </Button>
        </div>
      </>
    );
  }

  return (
    <div className="flex h-full flex-col" data-status={d.status}>
      <ViewHeader
        eyebrow={t.headerEyebrow}
        title={t.headerTitle}
        actions={
          <Button
            variant={d.status === "results" ? "outline" : "default"}
            disabled={scanning || d.busy}
            onClick={() => void d.scan()}
            data-testid="dup-scan"
          >
            {scanning ? t.scanningBtn : t.scanBtn}
          </Button>
        }
      />
      {d.status === "idle" ? null : notices}
      <div className="flex min-h-0 flex-1 flex-col">{body}</div>
      <ConfirmDialog
        open={d.confirmOpen}
        onOpenChange={d.setConfirmOpen}
        icon={<Trash2 size={18} aria-hidden className="text-primary" />}
        title={t.confirmTitle}
        description={
          <>
            <p>{t.confirmBody1(selectedSize, d.selection.size, formatCount(d.selection.size))}</p>
            <p>
              {t.confirmBody2Pre}
              <strong className="text-foreground">{t.confirmBody2Strong}</strong>
              {t.confirmBody2Suffix}
            </p>
          </>
        }
        cancelLabel={t.cancel}
        actionLabel={t.confirmLabel(selectedSize)}
        onAction={() => void d.remove()}
      />
    </div>
  );
}

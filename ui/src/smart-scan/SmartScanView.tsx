import { Check, HardDrive, Sparkles } from "lucide-react";
import { AccessFailure } from "../shell/AccessFailure";
import { Button } from "../shell/components/Button";
import { EmptyState } from "../shell/components/EmptyState";
import { EmptyTrashDialog } from "../shell/components/EmptyTrashDialog";
import { RemovalNotices } from "../shell/components/RemovalNotices";
import { ViewHeader } from "../shell/components/ViewHeader";
import { useText } from "../shell/LocaleProvider";
import { AccessWarning } from "./AccessWarning";
import { CleanConfirmDialog } from "./CleanConfirmDialog";
import { ResultsLayout } from "./ResultsLayout";
import { ScanningCard } from "./ScanningCard";
import { hasAnyItems } from "./selection";
import { smartScanText, smartScanLinuxText } from "./SmartScanView.text";
import { useSmartScan } from "./useSmartScan";

export function SmartScanView() {
  const t = useText(smartScanText, smartScanLinuxText);
  const s = useSmartScan();
  const { status, results: r, busy } = s.state;
  const scanning = status === "scanning";
  const inResults = status === "results";
  const closeDialog = (open: boolean) => {
    if (!open) s.setDialog("none");
  };

  const headerButton = (
    <Button
      variant={inResults ? "outline" : "default"}
      disabled={scanning || busy}
      onClick={() => void s.scan()}
      data-testid="scan-header"
    >
      <Sparkles size={15} aria-hidden />
      {scanning ? t.scanningBtn : inResults ? t.rescanBtn : t.runScanBtn}
    </Button>
  );

  const feedback = (
    <>
      <RemovalNotices removal={s.removal} onUndone={(outcome, report) => void s.undone(outcome, report)} />
    </>
  );
  const accessWarning = r && !r.result.fullDiskAccess ? <AccessWarning /> : null;

  let body;
  if (status === "idle") {
    body = (
      <EmptyState
        icon={Sparkles}
        title={t.idleTitle}
        description={t.idleDesc}
        actions={
          <Button size="lg" onClick={() => void s.scan()}>
            <Sparkles size={16} aria-hidden />
            {t.idleTitle}
          </Button>
        }
      />
    );
  } else if (scanning) {
    body = <ScanningCard progress={s.state.progress} events={s.state.events} />;
  } else if (status === "error") {
    body = (
      <AccessFailure
        icon={HardDrive}
        title={t.errorTitle}
        description={t.errorDesc(s.state.scanError)}
        retryLabel={t.retry}
        onRetry={() => void s.scan()}
      />
    );
  } else if (r && !hasAnyItems(r.result)) {
    body = (
      <div className="flex flex-1 flex-col gap-3 px-7 py-5">
        {feedback}
        {accessWarning}
        <EmptyState icon={Check} title={t.nothingTitle} description={t.nothingDesc} />
      </div>
    );
  } else if (r) {
    body = (
      <div className="flex flex-col gap-3 px-7 py-5">
        {accessWarning}
        <ResultsLayout
          r={r}
          feedback={feedback}
          selectedBytes={s.selectedBytes}
          busy={busy}
          onToggle={s.toggle}
          onExpand={s.expand}
          onCollapse={s.collapse}
          onClean={() => s.setDialog("clean")}
          onEmptyTrash={() => s.setDialog("empty")}
        />
      </div>
    );
  }

  return (
    <div className="flex h-full flex-col" data-status={status}>
      <ViewHeader eyebrow={t.headerEyebrow} title={t.headerTitle} actions={headerButton} />
      <div className="flex min-h-0 flex-1 flex-col overflow-y-auto">{body}</div>
      <CleanConfirmDialog
        open={s.state.dialog === "clean"}
        onOpenChange={closeDialog}
        bytes={s.selectedBytes}
        items={r?.selection.size ?? 0}
        categories={s.selectedIds.length}
        onConfirm={() => void s.clean()}
      />
      <EmptyTrashDialog
        open={s.state.dialog === "empty"}
        onOpenChange={closeDialog}
        trashBytes={r?.trashSize ?? 0}
        onConfirm={() => void s.empty()}
      />
    </div>
  );
}

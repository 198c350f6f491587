import { Check, HardDrive, Sparkles } from "lucide-react";
import { openFdaSettings } from "../shell/commands";
import { Button } from "../shell/components/Button";
import { EmptyState } from "../shell/components/EmptyState";
import { Notice } from "../shell/components/Notice";
import { ViewHeader } from "../shell/components/ViewHeader";
import { useText } from "../shell/LocaleProvider";
import { AccessWarning } from "./AccessWarning";
import { CleanConfirmDialog } from "./CleanConfirmDialog";
import { EmptyTrashConfirmDialog } from "./EmptyTrashConfirmDialog";
import { ResultsLayout } from "./ResultsLayout";
import { ScanningCard } from "./ScanningCard";
import { hasAnyItems } from "./selection";
import { smartScanText } from "./SmartScanView.text";
import { useSmartScan } from "./useSmartScan";

export function SmartScanView() {
  const t = useText(smartScanText);
  const s = useSmartScan();
  const scanning = s.status === "scanning";
  const inResults = s.status === "results";

  const headerButton = (
    <Button
      variant={inResults ? "outline" : "default"}
      disabled={scanning || s.busy}
      onClick={() => void s.scan()}
      data-testid="scan-header"
    >
      <Sparkles size={15} aria-hidden />
      {scanning ? t.scanningBtn : inResults ? t.rescanBtn : t.runScanBtn}
    </Button>
  );

  const notices = (
    <>
      {s.successNotice ? <Notice kind="success" message={s.successNotice} /> : null}
      {s.errorNotice ? <Notice kind="error" message={s.errorNotice} /> : null}
      {s.result && !s.result.fullDiskAccess ? <AccessWarning /> : null}
    </>
  );

  let body;
  if (s.status === "idle") {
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
    body = <ScanningCard progress={s.progress} events={s.events} />;
  } else if (s.status === "error") {
    body = (
      <EmptyState
        icon={HardDrive}
        title={t.errorTitle}
        description={t.errorDesc(s.scanError)}
        actions={
          <>
            <Button onClick={() => void openFdaSettings().catch(() => undefined)}>{t.openFda}</Button>
            <Button variant="outline" onClick={() => void s.scan()}>
              {t.retry}
            </Button>
          </>
        }
      />
    );
  } else if (s.result && !hasAnyItems(s.result)) {
    body = (
      <div className="flex flex-1 flex-col gap-3 px-7 py-5">
        {notices}
        <EmptyState icon={Check} title={t.nothingTitle} description={t.nothingDesc} />
      </div>
    );
  } else if (s.result) {
    body = (
      <div className="flex flex-col gap-3 px-7 py-5">
        {notices}
        <ResultsLayout s={s} result={s.result} />
      </div>
    );
  }

  return (
    <div className="flex h-full flex-col" data-status={s.status}>
      <ViewHeader eyebrow={t.headerEyebrow} title={t.headerTitle} actions={headerButton} />
      <div className="flex min-h-0 flex-1 flex-col overflow-y-auto">{body}</div>
      <CleanConfirmDialog s={s} />
      <EmptyTrashConfirmDialog s={s} />
    </div>
  );
}

import { Globe, Loader2, ShieldCheck } from "lucide-react";
import { AccessFailure } from "../shell/AccessFailure";
import { Button } from "../shell/components/Button";
import { ConfirmDialog } from "../shell/components/ConfirmDialog";
import { EmptyState } from "../shell/components/EmptyState";
import { RemovalNotices } from "../shell/components/RemovalNotices";
import { Skeleton } from "../shell/components/Skeleton";
import { ViewHeader } from "../shell/components/ViewHeader";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import { currentPlatform } from "../shell/platform";
import { BrowserCard } from "./BrowserCard";
import { privacyText, privacyLinuxText } from "./PrivacyView.text";
import { usePrivacy } from "./usePrivacy";

function TopNotes() {
  const t = useText(privacyText, privacyLinuxText);
  return (
    <div className="flex flex-col gap-1.5">
      <div className="flex items-start gap-2.5 rounded-lg border border-border bg-muted/60 px-3.5 py-2.5 text-[13px] text-muted-foreground">
        <ShieldCheck size={15} className="mt-0.5 shrink-0" aria-hidden />
        <p>{t.topNote}</p>
      </div>
      {/* Safari lives only on a Mac. */}
      {currentPlatform() === "macos" ? <p className="px-1 text-[12px] text-muted-foreground">{t.safariSoon}</p> : null}
    </div>
  );
}

/** Browser caches, history and cookies, moved to the Trash for browsers that are closed. */
export function PrivacyView() {
  const t = useText(privacyText, privacyLinuxText);
  const s = usePrivacy();
  const count = s.selection.size;

  const actions =
    s.status === "ready" ? (
      <>
        <span className="num text-[12px] text-muted-foreground">
          {t.selection} <span className="text-primary">{formatBytes(s.bytes)}</span>
        </span>
        <Button disabled={!s.canClean} onClick={() => s.setConfirmOpen(true)} data-testid="privacy-clean">
          {s.busy ? <Loader2 size={15} className="animate-spin" aria-hidden /> : null}
          {s.busy ? t.cleaning : t.clean}
        </Button>
      </>
    ) : null;

  const notices = (
    <>
      <RemovalNotices removal={s.removal} onUndone={(outcome) => void s.undone(outcome)} />
    </>
  );

  let body;
  if (s.status === "loading") {
    body = (
      <>
        <TopNotes />
        {[0, 1, 2].map((i) => (
          <Skeleton key={i} className="h-36 rounded-xl" />
        ))}
      </>
    );
  } else if (s.status === "error") {
    body = (
      <AccessFailure
        icon={ShieldCheck}
        title={t.scanFailedTitle}
        description={t.scanFailedDesc(s.loadError)}
        onRetry={() => void s.load(false)}
      />
    );
  } else if (s.browsers.length === 0) {
    body = (
      <>
        <TopNotes />
        {notices}
        <EmptyState icon={Globe} title={t.noBrowsersTitle} description={t.noBrowsersDesc} />
      </>
    );
  } else {
    body = (
      <>
        <TopNotes />
        {notices}
        {s.browsers.map((b) => (
          <BrowserCard
            key={b.id}
            browser={b}
            selection={s.selection}
            busy={s.busy}
            onToggle={s.toggle}
            onRefresh={() => void s.load(true)}
          />
        ))}
        <div className="flex flex-col gap-1 px-1 text-[12px] text-muted-foreground">
          <p>{t.bottomNote}</p>
          <p>{t.footerNote}</p>
        </div>
      </>
    );
  }

  return (
    <div className="flex h-full flex-col">
      <ViewHeader eyebrow={t.eyebrow} title={t.title} actions={actions} />
      <div className="min-h-0 flex-1 overflow-y-auto px-7 py-6">
        <div className="mx-auto flex max-w-[48rem] flex-col gap-4">{body}</div>
      </div>
      <ConfirmDialog
        open={s.confirmOpen}
        onOpenChange={s.setConfirmOpen}
        title={t.confirmTitle}
        description={
          <>
            <p>
              <span className="num text-foreground">{formatBytes(s.bytes)}</span>
              {t.confirmMoveMid}
              {count} {t.items(count)}.
            </p>
            <p>
              {t.confirmKeepPre}
              <strong className="text-foreground">{t.confirmKeepStrong}</strong>.
            </p>
          </>
        }
        cancelLabel={t.cancel}
        actionLabel={t.confirmMove(formatBytes(s.bytes))}
        onAction={() => void s.clean()}
      />
    </div>
  );
}

import { CircleCheck, HardDrive, Loader2, Lock, TriangleAlert } from "lucide-react";
import { cn } from "../shell/cn";
import { Button } from "../shell/components/Button";
import { Checkbox } from "../shell/components/Checkbox";
import { ConfirmDialog } from "../shell/components/ConfirmDialog";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import { canTick, lastUsedDay, sectionVisible } from "./runtimes";
import { simRuntimesLinuxText, simRuntimesText } from "./SimRuntimesSection.text";
import { useSimRuntimes } from "./useSimRuntimes";

/** Xcode simulator runtimes: shown only once some are known; removal is permanent. */
export function SimRuntimesSection() {
  const t = useText(simRuntimesText, simRuntimesLinuxText);
  const s = useSimRuntimes();
  if (!sectionVisible(s.runtimes) || !s.runtimes) return null;
  const size = formatBytes(s.bytes);

  let status;
  if (s.error) status = <span className="text-destructive" role="alert">{s.error}</span>;
  else if (s.success)
    status = (
      <span className="flex items-center gap-1.5 text-primary" role="status">
        <CircleCheck size={14} aria-hidden />
        {s.success}
      </span>
    );
  else if (s.count > 0) status = <span className="font-mono tabular-nums">{t.selected(size)}</span>;
  else status = <span className="text-muted-foreground">{t.hint}</span>;

  return (
    <section className="space-y-2.5" aria-labelledby="sim-runtimes-heading">
      <h2 id="sim-runtimes-heading" className="eyebrow">
        {t.heading}
      </h2>
      <div className="flex gap-2.5 rounded-lg border border-warning/40 bg-warning/10 px-3.5 py-2.5 text-sm">
        <TriangleAlert size={15} className="mt-0.5 shrink-0 text-warning" aria-hidden />
        <p>{t.warning}</p>
      </div>
      <ul className="overflow-hidden rounded-xl border border-border bg-card">
        {s.runtimes.map((rt) => {
          const day = lastUsedDay(rt.lastUsed);
          const whyId = `runtime-why-${rt.identifier}`;
          return (
            <li key={rt.identifier} className="border-b border-border last:border-b-0">
              <label
                className={cn("flex items-center gap-3 px-4 py-2.5", rt.deletable ? "cursor-pointer" : "cursor-default")}
                data-runtime={rt.identifier}
              >
                <Checkbox
                  checked={s.selected.has(rt.identifier)}
                  describedBy={rt.deletable ? undefined : whyId}
                  disabled={!canTick(rt, s.busy)}
                  onChange={() => s.toggle(rt)}
                  label={rt.name}
                />
                <HardDrive size={16} className="shrink-0 text-muted-foreground" aria-hidden />
                <div className="min-w-0 flex-1">
                  <div className="truncate text-sm font-medium" title={rt.name}>
                    {rt.name}
                  </div>
                  <div className="truncate font-mono text-[11px] text-muted-foreground">
                    {t.stateLine(rt.state)}
                    {day ? ` · ${t.lastUsed} ${day}` : ""}
                  </div>
                  {rt.deletable ? null : (
                    <div id={whyId} className="flex items-center gap-1 text-[12px] text-muted-foreground" data-not-deletable>
                      <Lock size={11} aria-hidden className="shrink-0" />
                      {t.notDeletable}
                    </div>
                  )}
                </div>
                <span className="shrink-0 font-mono text-[13px] tabular-nums">{formatBytes(rt.sizeBytes)}</span>
              </label>
            </li>
          );
        })}
      </ul>
      <div className="flex items-center justify-between gap-3 text-sm">
        <div className="min-w-0" aria-live="polite">
          {status}
        </div>
        <Button variant="outline" disabled={s.count === 0 || s.busy} onClick={() => s.setConfirming(true)}>
          {s.busy ? <Loader2 size={14} className="animate-spin" aria-hidden /> : null}
          {t.removeBtn}
        </Button>
      </div>
      <ConfirmDialog
        open={s.confirming}
        onOpenChange={s.setConfirming}
        destructive
        icon={<TriangleAlert size={18} className="text-destructive" aria-hidden />}
        title={t.confirmTitle}
        description={
          <>
            <p>{t.confirmBody(s.count, size)}</p>
            <p>
              <strong className="text-destructive">{t.confirmStrong}</strong>
              {t.confirmRest}
            </p>
          </>
        }
        cancelLabel={t.cancel}
        actionLabel={t.confirmAction(size)}
        onAction={() => void s.remove()}
      />
    </section>
  );
}

// Covers the window at start when the program lacks Full Disk Access, and waits for the grant:
// it asks again every 2.5 s and whenever the window gains focus.
import { ArrowRight, HardDrive, ShieldCheck } from "lucide-react";
import { useEffect, useRef } from "react";
import { hasFullDiskAccess, openFdaSettings } from "./commands";
import { Button } from "./components/Button";
import { gateText, gateLinuxText } from "./FullDiskAccessGate.text";
import { useText } from "./LocaleProvider";

export const GATE_POLL_MS = 2500;

type Props = {
  /** True while the frame's probe answered that access is missing and the gate has not ended. */
  open: boolean;
  /** Access granted or the user skipped: the gate ends for the page's life. */
  onDone: () => void;
};

export function FullDiskAccessGate({ open, onDone }: Props) {
  const t = useText(gateText, gateLinuxText);
  const done = useRef(onDone);
  useEffect(() => {
    done.current = onDone;
  }, [onDone]);

  useEffect(() => {
    if (!open) return;
    let live = true;
    const ask = () => {
      hasFullDiskAccess().then(
        (ok) => {
          if (live && ok === true) done.current();
        },
        // A failed probe keeps the gate; the next tick or focus asks again.
        () => undefined,
      );
    };
    const timer = window.setInterval(ask, GATE_POLL_MS);
    window.addEventListener("focus", ask);
    return () => {
      live = false;
      window.clearInterval(timer);
      window.removeEventListener("focus", ask);
    };
  }, [open]);

  if (!open) return null;
  return (
    <main
      className="drag-region fixed inset-0 z-50 flex items-center justify-center overflow-y-auto bg-background px-6 py-10 text-foreground"
      data-testid="access-gate"
    >
      <div className="flex w-full max-w-[520px] flex-col items-center text-center">
        <div className="flex size-14 items-center justify-center rounded-2xl border border-border bg-card">
          <HardDrive size={26} aria-hidden className="text-primary" />
        </div>
        <h1 className="mt-5 text-[22px] font-semibold tracking-tight">{t.title}</h1>
        <p className="mt-3 text-[14px] leading-relaxed text-muted-foreground">{t.body}</p>
        <ol className="mt-6 w-full space-y-2.5 text-left">
          {t.steps.map((step, i) => (
            <li key={step} className="flex items-center gap-3 rounded-lg border border-border bg-card px-3.5 py-2.5 text-[13px]">
              <span className="num flex size-6 shrink-0 items-center justify-center rounded-full bg-muted text-[12px] font-semibold">
                {i + 1}
              </span>
              {step}
            </li>
          ))}
        </ol>
        <Button size="lg" className="mt-7 w-full" onClick={() => void openFdaSettings().catch(() => undefined)}>
          <ShieldCheck size={17} aria-hidden />
          <span className="truncate">{t.cta}</span>
          <ArrowRight size={16} aria-hidden />
        </Button>
        <Button variant="link" className="mt-3 text-muted-foreground hover:text-foreground" onClick={onDone}>
          {t.skip}
        </Button>
        <p className="mt-8 text-[12px] text-muted-foreground">{t.reassure}</p>
      </div>
    </main>
  );
}

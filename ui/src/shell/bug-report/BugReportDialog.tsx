// Composes a bug report with the diagnostics line, for the mail app or the clipboard.
import { Bug, Check, Copy, Mail } from "lucide-react";
import { useEffect, useRef, useState, type RefObject } from "react";
import { getDiagnostics, openExternal } from "../commands";
import { Button } from "../components/Button";
import { Dialog } from "../components/Dialog";
import { useLocale, useText } from "../LocaleProvider";
import type { Diagnostics } from "../types";
import { bugText } from "./BugReportDialog.text";
import { copyText } from "./copyText";
import { clipboardReport, diagnosticsLine, mailtoUrl, reportBody, SUPPORT_EMAIL } from "./report";

export const COPIED_MS = 1800;

type Props = { open: boolean; onOpenChange: (open: boolean) => void };

export function BugReportDialog({ open, onOpenChange }: Props) {
  const t = useText(bugText);
  // The description stays between openings while the page lives; the rest is per opening.
  const [description, setDescription] = useState("");
  const area = useRef<HTMLTextAreaElement>(null);
  return (
    <Dialog
      open={open}
      onOpenChange={onOpenChange}
      title={
        <>
          <Bug size={16} aria-hidden className="text-primary" />
          {t.title}
        </>
      }
      description={t.desc}
      closeLabel={t.close}
      initialFocus={area}
      frameClassName="top-[10%] w-[min(520px,calc(100vw-2rem))] p-5"
      data-testid="bug-report"
    >
      <ReportBody description={description} onDescription={setDescription} area={area} />
    </Dialog>
  );
}

type BodyProps = {
  description: string;
  onDescription: (text: string) => void;
  area: RefObject<HTMLTextAreaElement | null>;
};

function ReportBody({ description, onDescription, area }: BodyProps) {
  const t = useText(bugText);
  const { locale } = useLocale();
  // undefined while the diagnostics are asked for; null when they could not be read.
  const [diagnostics, setDiagnostics] = useState<Diagnostics | null | undefined>(undefined);
  const [copied, setCopied] = useState(false);
  const copiedTimer = useRef<number | null>(null);

  useEffect(() => {
    let live = true;
    getDiagnostics().then(
      (d) => live && setDiagnostics(d),
      () => live && setDiagnostics(null),
    );
    return () => {
      live = false;
      if (copiedTimer.current !== null) window.clearTimeout(copiedTimer.current);
    };
  }, []);

  const line = diagnosticsLine(diagnostics ?? null, locale);
  const body = reportBody(description, line);

  const send = () => {
    void openExternal(mailtoUrl(SUPPORT_EMAIL, body)).catch(() => undefined);
  };
  const copy = async () => {
    try {
      await copyText(clipboardReport(SUPPORT_EMAIL, body));
    } catch {
      return;
    }
    setCopied(true);
    if (copiedTimer.current !== null) window.clearTimeout(copiedTimer.current);
    copiedTimer.current = window.setTimeout(() => setCopied(false), COPIED_MS);
  };

  return (
    <>
      <textarea
        ref={area}
        rows={5}
        value={description}
        onChange={(e) => onDescription(e.target.value)}
        placeholder={t.placeholder}
        aria-label={t.title}
        className="mt-4 w-full resize-none rounded-lg border border-input bg-background px-3 py-2 text-[13px] leading-relaxed text-foreground outline-none placeholder:text-muted-foreground focus-visible:ring-2 focus-visible:ring-ring"
      />
      <div className="mt-3 rounded-lg border border-border bg-muted/60 px-3 py-2.5">
        <div className="eyebrow">{t.diag}</div>
        <div className="num mt-1 text-[12px] break-words text-foreground/90" data-testid="bug-diagnostics">
          {diagnostics === undefined ? "…" : line}
        </div>
      </div>
      <p className="mt-3 text-[12px] text-muted-foreground">
        {t.fallback} <strong className="font-semibold text-foreground">{SUPPORT_EMAIL}</strong>.
      </p>
      <div className="mt-4 flex justify-end gap-2">
        <Button variant="outline" onClick={() => void copy()} data-copied={copied}>
          {copied ? <Check size={15} aria-hidden /> : <Copy size={15} aria-hidden />}
          {copied ? t.copied : t.copy}
        </Button>
        <Button onClick={send}>
          <Mail size={15} aria-hidden />
          {t.send}
        </Button>
      </div>
    </>
  );
}

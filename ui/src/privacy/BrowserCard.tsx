import { TriangleAlert } from "lucide-react";
import { Button } from "../shell/components/Button";
import { Checkbox } from "../shell/components/Checkbox";
import { cn } from "../shell/cn";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import { BrowserIcon } from "./BrowserIcon";
import { privacyText, privacyLinuxText } from "./PrivacyView.text";
import { browserTotal, itemKey } from "./selection";
import type { BrowserPrivacy } from "./types";

type Props = {
  browser: BrowserPrivacy;
  selection: ReadonlySet<string>;
  busy: boolean;
  onToggle: (key: string) => void;
  onRefresh: () => void;
};

/** One browser: its data kinds to tick, or, while it runs, a lock and the request to close it. */
export function BrowserCard({ browser: b, selection, busy, onToggle, onRefresh }: Props) {
  const t = useText(privacyText, privacyLinuxText);
  const headingId = `browser-${b.id}`;
  // The desktop's own traces are named by the page, in the chosen language.
  const name = b.id === "desktop" ? t.desktopTraces : b.name;
  return (
    <section
      aria-labelledby={headingId}
      data-browser={b.id}
      className={cn("rounded-xl border bg-card", b.running ? "border-destructive/50" : "border-border")}
    >
      <div className="flex items-center justify-between gap-3 px-4 py-3">
        <div className="flex min-w-0 items-center gap-2.5">
          <BrowserIcon id={b.id} />
          <h2 id={headingId} className="truncate text-[14px] font-semibold">
            {name}
          </h2>
          {b.running ? <span className="rounded-full border border-destructive/40 bg-destructive/10 px-2 py-0.5 text-[11px] font-medium">
              {t.running}
            </span> : null}
        </div>
        {b.running ? (
          <Button variant="outline" size="sm" onClick={onRefresh} disabled={busy}>
            {t.refresh}
          </Button>
        ) : (
          <span className="num text-[12.5px] text-muted-foreground">{formatBytes(browserTotal(b))}</span>
        )}
      </div>
      <div className="border-t border-border">
        {b.items.length === 0 ? (
          <p className="px-4 py-3 text-[13px] text-muted-foreground">{t.noItems}</p>
        ) : (
          b.items.map((it) => {
            const key = itemKey(b.id, it.id);
            const ticked = !b.running && selection.has(key);
            const label = Object.hasOwn(t.itemLabels, it.id) ? (t.itemLabels[it.id] ?? it.label) : it.label;
            return (
              <label
                key={key}
                data-item={key}
                className={cn(
                  "flex h-[38px] items-center gap-3 px-4 text-[13px]",
                  b.running || busy ? "cursor-default" : "cursor-pointer hover:bg-accent/50",
                )}
              >
                <Checkbox
                  checked={ticked}
                  disabled={b.running || busy}
                  onChange={() => onToggle(key)}
                  label={`${name} — ${label}`}
                />
                <span className="flex-1">{label}</span>
                <span className={cn("num text-[12.5px]", ticked ? "text-primary" : "text-muted-foreground")}>
                  {formatBytes(it.sizeBytes)}
                </span>
              </label>
            );
          })
        )}
      </div>
      {b.running ? (
        <p className="flex items-center gap-2 border-t border-border px-4 py-2.5 text-[12.5px] text-destructive">
          <TriangleAlert size={14} aria-hidden />
          <span>
            {t.closeWarnPre}
            {name}
            {t.closeWarnPost}
          </span>
        </p>
      ) : null}
    </section>
  );
}

import { X } from "lucide-react";
import { useEffect, useRef } from "react";
import { formatBytes, formatCount } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import type { ScanCategoryResult } from "./types";
import { categoryText } from "./categories";
import { barPercent, sortedBySize } from "./selection";
import { smartScanText, smartScanLinuxText } from "./SmartScanView.text";

/** The items of the expanded category, largest first. */
export function DetailPanel({ category, onClose }: { category: ScanCategoryResult; onClose: () => void }) {
  const t = useText(smartScanText, smartScanLinuxText);
  const { label } = categoryText(t, category);
  const items = sortedBySize(category.items);
  const largest = items[0]?.bytes ?? 0;
  // Opening a category scrolls just enough to show its header and first rows under the blocks.
  const marker = useRef<HTMLDivElement>(null);
  useEffect(() => {
    marker.current?.scrollIntoView?.({ block: "nearest", behavior: "smooth" });
  }, [category.id]);
  return (
    <section
      className="rounded-xl border border-border bg-card"
      aria-label={label}
      data-testid="detail-panel"
    >
      <header className="flex items-center gap-3 border-b border-border px-4 py-2.5">
        <h3 className="text-[13.5px] font-semibold">{label}</h3>
        <span className="num text-[12px] text-muted-foreground">
          {t.panelCount(formatCount(category.itemCount), category.itemCount, formatBytes(category.totalBytes))}
        </span>
        <button
          type="button"
          onClick={onClose}
          aria-label={t.cancel}
          title={t.cancel}
          className="ml-auto rounded-md p-1 text-muted-foreground outline-none hover:bg-accent hover:text-foreground focus-visible:ring-2 focus-visible:ring-ring"
        >
          <X size={15} aria-hidden />
        </button>
      </header>
      {items.length === 0 ? (
        <p className="relative px-4 py-5 text-[13px] text-muted-foreground">
          {t.panelEmpty}
          <span ref={marker} aria-hidden className="absolute bottom-0 left-0 h-px w-px" />
        </p>
      ) : (
        <>
          <ul className="divide-y divide-border/60">
            {items.map((it, i) => (
              <li key={`${it.path}\u0000${i}`} className="relative flex h-11 items-center gap-3 px-4">
                {i === Math.min(2, items.length - 1) ? (
                  <div ref={marker} aria-hidden className="absolute bottom-0 left-0 h-px w-px" />
                ) : null}
                <div className="min-w-0 flex-1">
                  <div className="truncate text-[13px]">{it.name}</div>
                  <div className="num truncate text-[10.5px] text-muted-foreground" title={it.path}>
                    {it.path}
                  </div>
                </div>
                <div className="h-1.5 w-[74px] shrink-0 overflow-hidden rounded-full bg-muted">
                  <div
                    className="h-full rounded-full bg-primary/70"
                    style={{ width: `${barPercent(it.bytes, largest)}%` }}
                  />
                </div>
                <span className="num w-[72px] shrink-0 text-right text-[12.5px]">{formatBytes(it.bytes)}</span>
              </li>
            ))}
          </ul>
          <p className="border-t border-border px-4 py-2 text-[11.5px] text-muted-foreground">{t.detailFootNote}</p>
        </>
      )}
    </section>
  );
}

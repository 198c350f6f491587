import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import { donutGradient, donutSegments, legendRows } from "./donut";
import { categoryLabel, panelText, panelLinuxText } from "./MenuBarPanel.text";
import type { DiskBreakdown } from "./types";

/** The donut of the disk breakdown and, beside it, the disk's name, free space and legend. */
export function DiskSummary({ breakdown }: { breakdown: DiskBreakdown | null }) {
  const t = useText(panelText, panelLinuxText);
  const rows = legendRows(breakdown);
  return (
    <section className="flex items-center gap-4" aria-label={t.disk}>
      <div
        className="relative size-[104px] shrink-0 rounded-full"
        style={{ background: donutGradient(donutSegments(breakdown)) }}
        data-testid="panel-donut"
      >
        <div className="absolute inset-[14px] flex flex-col items-center justify-center rounded-full bg-[#111113] text-center">
          <span className="num text-[13px] font-semibold leading-tight">
            {breakdown ? formatBytes(breakdown.availableBytes) : "—"}
          </span>
          {breakdown ? <span className="text-[10px] leading-tight text-white/60">{t.available}</span> : null}
        </div>
      </div>
      <div className="min-w-0 flex-1">
        <h1 className="text-[14px] font-semibold leading-tight">{t.disk}</h1>
        <p className="num mt-0.5 text-[11.5px] text-white/60">
          {breakdown ? t.availableOf(formatBytes(breakdown.availableBytes), formatBytes(breakdown.totalBytes)) : "…"}
        </p>
        <ul className="mt-2 space-y-1" aria-label={t.diskLegend}>
          {rows.map((r) => (
            <li key={r.key} className="flex items-center gap-2 text-[11.5px]">
              <span aria-hidden className="size-2 shrink-0 rounded-full" style={{ background: r.colour }} />
              <span className="min-w-0 flex-1 truncate text-white/80">{categoryLabel(t, r.key)}</span>
              <span className="num text-white/70">{formatBytes(r.bytes)}</span>
            </li>
          ))}
        </ul>
      </div>
    </section>
  );
}

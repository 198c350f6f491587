import { Button } from "../shell/components/Button";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import type { ScanCategoryResult, ScanResult } from "../shell/types";
import { CategoryBlock } from "./CategoryBlock";
import { CategoryStrip } from "./CategoryStrip";
import { DetailPanel } from "./DetailPanel";
import { Headline } from "./Headline";
import { blockBox, blockWeight, layoutResult, tierOf, type Tier } from "./layout";
import { checkState } from "./selection";
import { smartScanText } from "./SmartScanView.text";
import { TrashBlock } from "./TrashBlock";
import type { SmartScanState } from "./useSmartScan";

/** Headline, the two rows of blocks, the strips, the detail panel and the footer line. */
export function ResultsLayout({ s, result }: { s: SmartScanState; result: ScanResult }) {
  const t = useText(smartScanText);
  const layout = layoutResult(result.categories);
  const total = layout.cleanableTotal;
  const expanded = s.expandedId ? (result.categories.find((c) => c.id === s.expandedId) ?? null) : null;
  const isStrip = expanded !== null && layout.strips.some((c) => c.id === expanded.id);
  const expandedTier: Tier | null = expanded && !isStrip ? tierOf(expanded) : null;

  const block = (c: ScanCategoryResult, tier: Tier) => (
    <CategoryBlock
      key={c.id}
      category={c}
      tier={tier}
      box={blockBox(c.id, tier, blockWeight(c.totalBytes, total), s.expandedId, expandedTier)}
      check={checkState(c, s.selection)}
      expanded={s.expandedId === c.id}
      cleaned={s.cleaned && s.cleanedIds.has(c.id)}
      checkboxDisabled={s.cleaned || c.items.length === 0}
      onExpand={() => s.expand(c.id)}
      onToggle={() => s.toggle(c.id)}
    />
  );

  const trashWeight = layout.trash
    ? blockWeight(Math.max(s.trashSize, layout.trash.totalBytes), total)
    : 0;

  return (
    <>
      <Headline bytes={s.cleaned ? s.cleanedTotal : s.selectedBytes} cleaned={s.cleaned} />
      {layout.tier1.length > 0 ? <div className="flex flex-wrap gap-2.5">{layout.tier1.map((c) => block(c, 1))}</div> : null}
      {layout.tier2.length > 0 || layout.trash ? (
        <div className="flex flex-wrap gap-2.5">
          {layout.tier2.map((c) => block(c, 2))}
          {layout.trash ? (
            <TrashBlock
              category={layout.trash}
              box={blockBox(layout.trash.id, 2, trashWeight, s.expandedId, expandedTier)}
              trashSize={s.trashSize}
              emptied={s.emptied}
              busy={s.busy}
              onEmpty={() => s.setDialog("empty")}
            />
          ) : null}
        </div>
      ) : null}
      {layout.strips.length > 0 ? (
        <div className="flex flex-col gap-1.5">
          {layout.strips.map((c) => (
            <CategoryStrip
              key={c.id}
              category={c}
              check={checkState(c, s.selection)}
              expanded={s.expandedId === c.id}
              cleaned={s.cleaned && s.cleanedIds.has(c.id)}
              dimmed={s.expandedId !== null && s.expandedId !== c.id}
              checkboxDisabled={s.cleaned || c.items.length === 0}
              onExpand={() => s.expand(c.id)}
              onToggle={() => s.toggle(c.id)}
            />
          ))}
        </div>
      ) : null}
      {expanded ? <DetailPanel category={expanded} onClose={s.collapse} /> : null}
      <div className="flex items-center justify-between gap-4 pt-1 pb-2">
        <p className="min-w-0 text-[11.5px] text-muted-foreground">{t.treemapFootNote}</p>
        <Button
          disabled={s.cleaned || s.selectedBytes <= 0 || s.busy}
          onClick={() => s.setDialog("clean")}
          data-testid="clean-button"
        >
          {s.cleaned ? t.movedCta : t.cleanBtnAmount(formatBytes(s.selectedBytes))}
        </Button>
      </div>
    </>
  );
}

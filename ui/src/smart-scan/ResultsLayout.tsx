import type { ReactNode } from "react";
import { Button } from "../shell/components/Button";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import type { ScanCategoryResult } from "./types";
import { CategoryBlock } from "./CategoryBlock";
import { CategoryStrip } from "./CategoryStrip";
import { DetailPanel } from "./DetailPanel";
import { Headline } from "./Headline";
import { blockBox, blockWeight, layoutResult, tierOf, type Tier } from "./layout";
import { checkState } from "./selection";
import { smartScanText, smartScanLinuxText } from "./SmartScanView.text";
import { TrashBlock } from "./TrashBlock";
import type { ResultState } from "./viewCache";

type Props = {
  r: ResultState;
  /** The notices of the last clean or empty, shown in the action bar beside the button used. */
  feedback: ReactNode;
  selectedBytes: number;
  busy: boolean;
  onToggle: (id: string) => void;
  onExpand: (id: string) => void;
  onCollapse: () => void;
  onClean: () => void;
  onEmptyTrash: () => void;
};

/** Headline, the two rows of blocks, the strips, the detail panel and the footer line. */
export function ResultsLayout({ r, feedback, selectedBytes, busy, onToggle, onExpand, onCollapse, onClean, onEmptyTrash }: Props) {
  const { result } = r;
  const t = useText(smartScanText, smartScanLinuxText);
  const layout = layoutResult(result.categories);
  const total = layout.cleanableTotal;
  const expanded = r.expandedId ? (result.categories.find((c) => c.id === r.expandedId) ?? null) : null;
  const isStrip = expanded !== null && layout.strips.some((c) => c.id === expanded.id);
  const expandedTier: Tier | null = expanded && !isStrip ? tierOf(expanded) : null;

  const block = (c: ScanCategoryResult, tier: Tier) => (
    <CategoryBlock
      key={c.id}
      category={c}
      tier={tier}
      box={blockBox(c.id, tier, blockWeight(c.totalBytes, total), r.expandedId, expandedTier)}
      check={checkState(c, r.selection)}
      expanded={r.expandedId === c.id}
      cleaned={r.cleaned && r.cleanedIds.has(c.id)}
      checkboxDisabled={r.cleaned || c.items.length === 0}
      onExpand={() => onExpand(c.id)}
      onToggle={() => onToggle(c.id)}
    />
  );

  // Sized by what the scan measured: the Trash growing after a clean must not squeeze the blocks
  // the user is looking at.
  const trashWeight = layout.trash ? blockWeight(layout.trash.totalBytes, total) : 0;

  return (
    <>
      <Headline bytes={r.cleaned ? r.cleanedTotal : selectedBytes} cleaned={r.cleaned} />
      {layout.tier1.length > 0 ? <div className="flex flex-wrap gap-2.5">{layout.tier1.map((c) => block(c, 1))}</div> : null}
      {layout.tier2.length > 0 || layout.trash ? (
        <div className="flex flex-wrap gap-2.5">
          {layout.tier2.map((c) => block(c, 2))}
          {layout.trash ? (
            <TrashBlock
              category={layout.trash}
              box={blockBox(layout.trash.id, 2, trashWeight, r.expandedId, expandedTier)}
              trashSize={r.trashSize}
              emptied={r.emptied}
              busy={busy}
              onEmpty={onEmptyTrash}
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
              check={checkState(c, r.selection)}
              expanded={r.expandedId === c.id}
              cleaned={r.cleaned && r.cleanedIds.has(c.id)}
              dimmed={r.expandedId !== null && r.expandedId !== c.id}
              checkboxDisabled={r.cleaned || c.items.length === 0}
              onExpand={() => onExpand(c.id)}
              onToggle={() => onToggle(c.id)}
            />
          ))}
        </div>
      ) : null}
      {expanded ? <DetailPanel category={expanded} onClose={onCollapse} /> : null}
      {/* The action bar stays in view at the bottom, so the Clean button and what it did are
          always where the user is, however far the blocks scroll. */}
      <div
        className="sticky bottom-0 z-10 -mx-7 -mb-5 flex flex-col gap-2 border-t border-border bg-background/95 px-7 pt-3 pb-4 backdrop-blur"
        data-testid="action-bar"
      >
        {feedback}
        <div className="flex items-center justify-between gap-4">
          <p className="min-w-0 text-[11.5px] text-muted-foreground">{t.treemapFootNote}</p>
          <Button
            disabled={r.cleaned || selectedBytes <= 0 || busy}
            onClick={onClean}
            data-testid="clean-button"
          >
            {r.cleaned ? t.movedCta : t.cleanBtnAmount(formatBytes(selectedBytes))}
          </Button>
        </div>
      </div>
    </>
  );
}

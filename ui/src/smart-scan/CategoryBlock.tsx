import { cn } from "../shell/cn";
import { formatBytes, formatCount } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import type { ScanCategoryResult } from "./types";
import { BlockCheckbox } from "./BlockCheckbox";
import { CategoryIcon } from "./CategoryIcon";
import { categoryText, categoryTint, dimmed, tintAlpha, tintBackground } from "./categories";
import type { BlockBox, Tier } from "./layout";
import { largestItem, type CheckState } from "./selection";
import { smartScanText, smartScanLinuxText } from "./SmartScanView.text";

type Props = {
  category: ScanCategoryResult;
  tier: Tier;
  box: BlockBox;
  check: CheckState;
  expanded: boolean;
  cleaned: boolean;
  checkboxDisabled: boolean;
  onExpand: () => void;
  onToggle: () => void;
};

/** One category as a block sized by its bytes; a click or Enter/Space opens its detail panel. */
export function CategoryBlock(p: Props) {
  const t = useText(smartScanText, smartScanLinuxText);
  const { label, description } = categoryText(t, p.category);
  const checked = p.check !== "none";
  const top = largestItem(p.category.items);
  const compact = p.box.height < 150;
  // On a tinted block the usual muted grey falls under 4.5:1.
  const muted = checked ? "text-muted-on-tint" : "text-muted-foreground";

  let borderColor = "var(--border)";
  if (p.expanded) borderColor = tintAlpha(62);
  else if (checked) borderColor = tintAlpha(40);
  else if (p.cleaned) borderColor = tintAlpha(16);
  let background = "var(--card)";
  if (checked) background = tintBackground(categoryTint(p.category.id));
  else if (p.cleaned) background = tintBackground(4);


  return (
    // The block is a group: a button over its whole area opens it, the checkbox sits above that
    // button (controls are never nested, so assistive technology reaches both).
    <div
      data-category={p.category.id}
      data-check={p.check}
      className={cn(
        "@container relative flex min-w-[112px] cursor-pointer flex-col overflow-hidden rounded-xl border p-3.5 text-left",
        p.expanded ? "border-2" : "border",
      )}
      style={{
        flexGrow: p.box.share,
        flexShrink: 1,
        flexBasis: 0,
        height: p.box.height,
        borderColor: dimmed(borderColor, p.box.opacity < 1),
        background: dimmed(background, p.box.opacity < 1),
        transition: "flex-grow 0.35s ease, height 0.35s ease, opacity 0.35s ease, background-color 0.2s",
      }}
    >
      <button
        type="button"
        data-expand
        aria-expanded={p.expanded}
        aria-label={label}
        onClick={p.onExpand}
        className="absolute inset-0 rounded-[inherit] outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-inset"
      />
      <div className="pointer-events-none relative flex min-h-0 flex-1 flex-col">
      <div className="flex flex-wrap items-start gap-x-2 gap-y-1.5">
        <CategoryIcon
          id={p.category.id}
          on="block"
          size={15}
          className={cn("mt-0.5 shrink-0", checked ? "text-primary" : "text-muted-foreground")}
        />
        <span
          className={cn(
            "line-clamp-2 min-w-0 flex-1 text-[13px] leading-[19px] font-medium break-words @max-[129px]:order-last @max-[129px]:basis-full",
            checked ? "text-foreground" : "text-muted-foreground",
          )}
        >
          {label}{" "}
          <span className={cn("num inline-block rounded-full bg-foreground/8 px-1.5 align-[1px] text-[10.5px] leading-[16px] font-normal", muted)}>
            {formatCount(p.category.itemCount)}
          </span>
        </span>
        <span className="pointer-events-auto ml-auto flex">
          <BlockCheckbox state={p.check} disabled={p.checkboxDisabled} label={label} onToggle={p.onToggle} />
        </span>
      </div>
      {!compact || p.box.height >= 130 ? (
        <div className="hidden @min-[130px]:block">
          <p className={cn("mt-1 line-clamp-2 text-[12px] leading-snug", muted)}>{description}</p>
        </div>
      ) : null}
      <div className="mt-auto min-w-0">
        {top && !compact ? (
          <div className={cn("num hidden truncate text-[11px] @min-[130px]:block", muted)}>
            {p.category.kind === "list-only"
              ? t.topBiggest(top.name, formatBytes(top.bytes))
              : t.topMostly(top.name, formatBytes(top.bytes))}
          </div>
        ) : null}
        <div
          className={cn(
            "num mt-0.5 truncate leading-tight font-semibold tracking-tight",
            p.tier === 1 ? "text-[21px]" : "text-[19px]",
            "@max-[129px]:text-[16px]",
            p.cleaned ? "text-primary" : checked ? "text-foreground" : "text-muted-foreground",
          )}
          data-testid="block-size"
        >
          {p.cleaned ? t.inTrashLabel : formatBytes(p.category.totalBytes)}
        </div>
      </div>
      </div>
    </div>
  );
}

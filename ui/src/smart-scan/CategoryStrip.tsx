import { cn } from "../shell/cn";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import type { ScanCategoryResult } from "./types";
import { BlockCheckbox } from "./BlockCheckbox";
import { CategoryIcon } from "./CategoryIcon";
import { categoryText, dimmed, tintAlpha, tintBackground } from "./categories";
import type { CheckState } from "./selection";
import { smartScanText, smartScanLinuxText } from "./SmartScanView.text";

type Props = {
  category: ScanCategoryResult;
  check: CheckState;
  expanded: boolean;
  cleaned: boolean;
  dimmed: boolean;
  checkboxDisabled: boolean;
  onExpand: () => void;
  onToggle: () => void;
};

function lowerFirst(s: string): string {
  return s.length === 0 ? s : s.charAt(0).toLowerCase() + s.slice(1);
}

/** A category too small to draw as a block: one 34 px row. */
export function CategoryStrip(p: Props) {
  const t = useText(smartScanText, smartScanLinuxText);
  const { label, description } = categoryText(t, p.category);
  const checked = p.check !== "none";
  return (
    // The checkbox and the row's opening button side by side: controls are never nested.
    <div
      data-category={p.category.id}
      data-strip
      data-check={p.check}
      className="flex h-[34px] items-center gap-2.5 rounded-lg border pl-3 text-[12.5px]"
      style={{
        background: dimmed(checked ? tintBackground(10) : "var(--card)", p.dimmed),
        borderColor: dimmed(p.expanded ? tintAlpha(62) : p.cleaned ? tintAlpha(16) : "var(--border)", p.dimmed),
        transition: "background-color 0.35s ease",
      }}
    >
      <BlockCheckbox state={p.check} disabled={p.checkboxDisabled} label={label} onToggle={p.onToggle} />
      <button
        type="button"
        data-expand
        aria-expanded={p.expanded}
        aria-label={label}
        onClick={p.onExpand}
        className="flex h-full min-w-0 flex-1 cursor-pointer items-center gap-2.5 rounded-r-lg pr-3 text-left outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-inset"
      >
        <CategoryIcon id={p.category.id} on="strip" size={14} className="shrink-0 text-muted-foreground" />
        <span className={cn("shrink-0 font-medium", checked ? "text-foreground" : "text-muted-foreground")}>{label}</span>
        <span className={cn("min-w-0 flex-1 truncate", checked ? "text-muted-on-tint" : "text-muted-foreground")}>
          {t.stripHint(lowerFirst(description))}
        </span>
        <span className={cn("num shrink-0", p.cleaned ? "text-primary" : "text-foreground")}>
          {p.cleaned ? t.inTrashLabel : formatBytes(p.category.totalBytes)}
        </span>
      </button>
    </div>
  );
}

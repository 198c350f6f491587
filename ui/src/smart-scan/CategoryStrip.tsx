import { activateOnKey } from "../shell/activateOnKey";
import { cn } from "../shell/cn";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import type { ScanCategoryResult } from "./types";
import { BlockCheckbox } from "./BlockCheckbox";
import { CategoryIcon } from "./CategoryIcon";
import { categoryText, primaryAlpha, tintBackground } from "./categories";
import type { CheckState } from "./selection";
import { smartScanText } from "./SmartScanView.text";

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
  const t = useText(smartScanText);
  const { label, description } = categoryText(t, p.category);
  const checked = p.check !== "none";
  return (
    <div
      role="button"
      tabIndex={0}
      aria-expanded={p.expanded}
      aria-label={label}
      data-category={p.category.id}
      data-strip
      data-check={p.check}
      onClick={p.onExpand}
      onKeyDown={activateOnKey(p.onExpand)}
      className="flex h-[34px] cursor-pointer items-center gap-2.5 rounded-lg border px-3 text-[12.5px] outline-none focus-visible:ring-2 focus-visible:ring-ring"
      style={{
        background: checked ? tintBackground(10) : "var(--card)",
        borderColor: p.expanded ? primaryAlpha(62) : p.cleaned ? primaryAlpha(16) : "var(--border)",
        opacity: p.dimmed ? 0.55 : 1,
        transition: "opacity 0.35s ease",
      }}
    >
      <BlockCheckbox state={p.check} disabled={p.checkboxDisabled} label={label} onToggle={p.onToggle} />
      <CategoryIcon id={p.category.id} on="strip" size={14} className="shrink-0 text-muted-foreground" />
      <span className={cn("shrink-0 font-medium", checked ? "text-foreground" : "text-muted-foreground")}>{label}</span>
      <span className="min-w-0 flex-1 truncate text-muted-foreground">{t.stripHint(lowerFirst(description))}</span>
      <span className={cn("num shrink-0", p.cleaned ? "text-primary" : "text-foreground")}>
        {p.cleaned ? t.inTrashLabel : formatBytes(p.category.totalBytes)}
      </span>
    </div>
  );
}

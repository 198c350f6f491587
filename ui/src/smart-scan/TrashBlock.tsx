import { Trash2 } from "lucide-react";
import { Button } from "../shell/components/Button";
import { formatBytes, formatCount } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import type { ScanCategoryResult } from "./types";
import { categoryText } from "./categories";
import type { BlockBox } from "./layout";
import { smartScanText, smartScanLinuxText } from "./SmartScanView.text";

type Props = {
  category: ScanCategoryResult;
  box: BlockBox;
  trashSize: number;
  emptied: boolean;
  busy: boolean;
  onEmpty: () => void;
};

/** The Trash: never selectable, only emptied after a confirmation. */
export function TrashBlock({ category, box, trashSize, emptied, busy, onEmpty }: Props) {
  const t = useText(smartScanText, smartScanLinuxText);
  const { label } = categoryText(t, category);
  const denied = category.accessDenied;
  const size = denied ? "—" : emptied ? t.trashEmptyWord : formatBytes(trashSize);
  return (
    <div
      data-category={category.id}
      data-dimmed={box.opacity < 1}
      className="flex min-w-[176px] flex-col overflow-hidden rounded-xl border border-dashed border-muted-foreground/35 bg-card/40 p-3.5 data-[dimmed=true]:bg-transparent"
      style={{
        flexGrow: box.share,
        flexShrink: 1,
        flexBasis: 0,
        height: box.height,
        transition: "flex-grow 0.35s ease, height 0.35s ease, opacity 0.35s ease",
      }}
    >
      <div className="flex items-center gap-2">
        <Trash2 size={15} aria-hidden className="text-muted-foreground" />
        <span className="min-w-0 truncate text-[13px] font-medium text-muted-foreground">{label}</span>
        {category.itemCount > 0 ? (
          <span className="num shrink-0 rounded-full bg-foreground/8 px-1.5 text-[10.5px] leading-[17px] text-muted-foreground">
            {formatCount(category.itemCount)}
          </span>
        ) : null}
      </div>
      {box.height >= 130 ? (
        <p className="mt-1 line-clamp-2 text-[12px] leading-snug text-muted-foreground">
          {denied ? t.catTrashDenied : t.trashHintLong}
        </p>
      ) : null}
      <div className="mt-auto flex flex-wrap items-end justify-between gap-x-2 gap-y-1.5">
        <span
          className="num truncate text-[19px] leading-tight font-semibold tracking-tight text-muted-foreground"
          data-testid="trash-size"
        >
          {size}
        </span>
        <Button
          size="sm"
          variant="outline"
          disabled={busy || emptied || trashSize <= 0}
          onClick={onEmpty}
          data-testid="empty-trash"
        >
          {emptied ? t.trashEmptiedBtn : t.emptyTrashCta}
        </Button>
      </div>
    </div>
  );
}

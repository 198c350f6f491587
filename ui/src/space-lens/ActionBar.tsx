import { File, Folder, FolderOpen, ScanSearch, Trash2 } from "lucide-react";
import { Button } from "../shell/components/Button";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import { canOpen } from "./folders";
import { spaceLensText, spaceLensLinuxText } from "./SpaceLensView.text";
import type { LensNode } from "./types";

type Props = {
  selected: LensNode | null;
  busy: boolean;
  onOpen: (n: LensNode) => void;
  onReveal: (n: LensNode) => void;
  onTrash: (n: LensNode) => void;
};

/** What can be done with the selected item; a hint when nothing is selected. */
export function ActionBar({ selected, busy, onOpen, onReveal, onTrash }: Props) {
  const t = useText(spaceLensText, spaceLensLinuxText);
  return (
    <div className="flex min-h-[46px] items-center gap-3 rounded-xl border border-border bg-card px-3.5 py-2" data-testid="lens-actions">
      {selected ? (
        <>
          {selected.isDir ? (
            <Folder size={16} aria-hidden className="shrink-0 text-muted-foreground" />
          ) : (
            <File size={16} aria-hidden className="shrink-0 text-muted-foreground" />
          )}
          <div className="min-w-0 flex-1">
            <div className="flex min-w-0 items-baseline gap-2">
              <span className="truncate text-[13.5px] font-semibold">{selected.name}</span>
              <span className="num shrink-0 text-[12.5px]">{formatBytes(selected.sizeBytes)}</span>
            </div>
            <div className="num truncate text-[11px] text-muted-foreground" title={selected.path}>
              {selected.path}
            </div>
          </div>
          {canOpen(selected) ? (
            <Button size="sm" variant="outline" disabled={busy} onClick={() => onOpen(selected)}>
              <FolderOpen size={14} aria-hidden />
              {t.open}
            </Button>
          ) : null}
          <Button size="sm" variant="outline" disabled={busy} onClick={() => onReveal(selected)}>
            <ScanSearch size={14} aria-hidden />
            {t.revealInFinder}
          </Button>
          <Button size="sm" variant="outline" disabled={busy} onClick={() => onTrash(selected)} data-testid="lens-trash">
            <Trash2 size={14} aria-hidden className="text-destructive" />
            {t.trash}
          </Button>
        </>
      ) : (
        <span className="text-[12.5px] text-muted-foreground">{t.selectHint}</span>
      )}
    </div>
  );
}

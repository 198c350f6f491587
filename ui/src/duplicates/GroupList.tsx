import { useVirtualizer } from "@tanstack/react-virtual";
import { useRef, type ReactNode } from "react";
import { useText } from "../shell/LocaleProvider";
import { CopyRow } from "./CopyRow";
import { duplicatesText } from "./DuplicatesView.text";
import { keepPath } from "./selection";
import type { DuplicateGroup } from "./types";

const ROW = 52;
const GAP = 10;

type Props = {
  groups: DuplicateGroup[];
  selection: ReadonlySet<string>;
  disabled: boolean;
  onToggle: (path: string) => void;
  onReveal: (path: string) => void;
  /** Shown after the last group. */
  footer?: ReactNode;
};

/** The sets of identical files, one card each; only the cards in sight are in the page. */
export function GroupList({ groups, selection, disabled, onToggle, onReveal, footer }: Props) {
  const t = useText(duplicatesText);
  const scroller = useRef<HTMLDivElement>(null);
  // The virtualiser hands back fresh measurements on every render; nothing here memoises them.
  // eslint-disable-next-line react-hooks/incompatible-library
  const v = useVirtualizer({
    count: groups.length,
    getScrollElement: () => scroller.current,
    estimateSize: (i) => (groups[i]?.files.length ?? 2) * (ROW + 1) + 1 + GAP,
    getItemKey: (i) => groups[i]?.hash ?? i,
    overscan: 4,
  });
  return (
    <div ref={scroller} className="min-h-0 flex-1 overflow-y-auto px-7 pb-4" data-testid="dup-scroller">
      <div role="list" aria-label={t.groupsLabel} className="relative w-full" style={{ height: v.getTotalSize() }}>
        {v.getVirtualItems().map((item) => {
          const g = groups[item.index];
          if (!g) return null;
          const keep = keepPath(g);
          return (
            <div
              key={item.key}
              role="listitem"
              data-index={item.index}
              ref={v.measureElement}
              className="absolute top-0 left-0 w-full"
              style={{ transform: `translateY(${item.start}px)`, paddingBottom: GAP }}
            >
              <div className="divide-y divide-border overflow-hidden rounded-xl border border-border bg-card" data-group={g.hash}>
                {g.files.map((f) => (
                  <CopyRow
                    key={f.path}
                    file={f}
                    sizeBytes={g.sizeBytes}
                    keep={f.path === keep}
                    checked={selection.has(f.path)}
                    disabled={disabled}
                    onToggle={onToggle}
                    onReveal={onReveal}
                  />
                ))}
              </div>
            </div>
          );
        })}
      </div>
      {footer}
    </div>
  );
}

import { useVirtualizer } from "@tanstack/react-virtual";
import { useMemo, useRef, type ReactNode } from "react";
import { cn } from "../shell/cn";
import { useText } from "../shell/LocaleProvider";
import { pathRef } from "../shell/pathRef";
import { CopyRow } from "./CopyRow";
import { duplicatesText, duplicatesLinuxText } from "./DuplicatesView.text";
import { keepPath } from "./selection";
import type { DuplicateGroup } from "./types";

const ROW = 52;
const GAP = 10;

/** One copy's place in the list: its group and its place in the group. */
type Slot = { group: number; file: number; last: boolean };

/** A row's height; a group's first row carries the card's top edge, its last the bottom edge and the gap. */
const slotHeight = (s: Slot) => ROW + (s.file === 0 ? 1 : 0) + (s.last ? 1 + GAP : 0);

type Props = {
  groups: DuplicateGroup[];
  selection: ReadonlySet<string>;
  disabled: boolean;
  onToggle: (path: string) => void;
  onReveal: (path: string) => void;
  /** Shown after the last group. */
  footer?: ReactNode;
};

/**
 * The sets of identical files, one card each. The list is virtualised by row, since one set may
 * hold dozens of copies: only the rows in sight are in the page, and each set in sight is one card
 * holding those of its rows. Rows have a fixed height, so nothing is measured back from the page.
 */
export function GroupList({ groups, selection, disabled, onToggle, onReveal, footer }: Props) {
  const t = useText(duplicatesText, duplicatesLinuxText);
  const scroller = useRef<HTMLDivElement>(null);
  const slots = useMemo(() => {
    const list: Slot[] = [];
    groups.forEach((g, group) => {
      for (let file = 0; file < g.files.length; file += 1) list.push({ group, file, last: file === g.files.length - 1 });
    });
    return list;
  }, [groups]);
  // The virtualiser hands back fresh measurements on every render; nothing here memoises them.
  // Items keep the virtualiser's own keys (their places): nothing is measured, so no size has to
  // follow a row, and thousands of key strings would only cost the first paint.
  // eslint-disable-next-line react-hooks/incompatible-library
  const v = useVirtualizer({
    count: slots.length,
    getScrollElement: () => scroller.current,
    estimateSize: (i) => (slots[i] ? slotHeight(slots[i]) : ROW),
    overscan: 6,
  });

  // The rows in sight, gathered into one card per set.
  const cards: { group: number; start: number; files: number[] }[] = [];
  for (const item of v.getVirtualItems()) {
    const slot = slots[item.index];
    if (!slot) continue;
    const card = cards[cards.length - 1];
    if (card && card.group === slot.group) card.files.push(slot.file);
    else cards.push({ group: slot.group, start: item.start, files: [slot.file] });
  }

  return (
    <div ref={scroller} className="min-h-0 flex-1 overflow-y-auto px-7 pb-4" data-testid="dup-scroller">
      <div role="list" aria-label={t.groupsLabel} className="relative w-full" style={{ height: v.getTotalSize() }}>
        {cards.map((card) => {
          const g = groups[card.group];
          if (!g) return null;
          const keep = keepPath(g);
          const top = card.files[0] === 0;
          const bottom = card.files[card.files.length - 1] === g.files.length - 1;
          return (
            <div key={g.hash} role="listitem" className="absolute top-0 left-0 w-full" style={{ transform: `translateY(${card.start}px)` }}>
              <div
                className={cn(
                  "divide-y divide-border overflow-hidden border-x border-border bg-card",
                  top && "rounded-t-xl border-t",
                  bottom && "rounded-b-xl border-b",
                )}
                data-group={g.hash}
              >
                {card.files.map((i) => {
                  const f = g.files[i];
                  return f ? (
                    <CopyRow
                      key={pathRef(f)}
                      file={f}
                      sizeBytes={g.sizeBytes}
                      keep={pathRef(f) === keep}
                      checked={selection.has(pathRef(f))}
                      disabled={disabled}
                      onToggle={onToggle}
                      onReveal={onReveal}
                    />
                  ) : null;
                })}
              </div>
            </div>
          );
        })}
      </div>
      {footer}
    </div>
  );
}

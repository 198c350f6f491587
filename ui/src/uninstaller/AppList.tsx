import { useVirtualizer } from "@tanstack/react-virtual";
import { useEffect, useRef } from "react";
import { pathRef } from "../shell/pathRef";
import { AppRow } from "./AppRow";
import { hasGameData } from "./appList";
import type { IconCache } from "./iconCache";
import type { AppEntry } from "./types";

type Props = {
  apps: AppEntry[];
  largest: number;
  icons: IconCache;
  onOpen: (app: AppEntry) => void;
  label: string;
  /** The row (by its `pathRef`) that takes the keyboard focus when the list shows while nothing has it. */
  focusPath?: string | null;
};

const ROW = 57;
const GAME_ROW = 73;

/**
 * The applications in one scrolling card. Only the rows in view (and a few around them) exist,
 * so a list of hundreds scrolls smoothly and icons are asked for only as rows come into view.
 */
export function AppList({ apps, largest, icons, onOpen, label, focusPath }: Props) {
  const scroller = useRef<HTMLDivElement>(null);
  // eslint-disable-next-line react-hooks/incompatible-library -- the virtualiser hands back fresh functions on purpose
  const virtual = useVirtualizer({
    count: apps.length,
    getScrollElement: () => scroller.current,
    estimateSize: (i) => (apps[i] && hasGameData(apps[i]) ? GAME_ROW : ROW),
    getItemKey: (i) => (apps[i] ? pathRef(apps[i]) : i),
    overscan: 6,
  });

  // Coming back from the detail: the row is brought into view, then focused once it is drawn.
  const focusIndex = focusPath ? apps.findIndex((a) => pathRef(a) === focusPath) : -1;
  useEffect(() => {
    if (focusIndex < 0 || (document.activeElement !== null && document.activeElement !== document.body)) return;
    virtual.scrollToIndex(focusIndex, { align: "auto" });
    let frames = 0;
    const tryFocus = () => {
      const row = scroller.current?.querySelector<HTMLElement>(`[data-index="${focusIndex}"]`);
      // A system application's row is no button: the row itself takes the focus.
      const el = row?.querySelector<HTMLElement>("button") ?? row;
      if (row && el === row) row.setAttribute("tabindex", "-1");
      if (el) el.focus();
      else if ((frames += 1) < 30) handle = requestAnimationFrame(tryFocus);
    };
    let handle = requestAnimationFrame(tryFocus);
    return () => cancelAnimationFrame(handle);
    // Once per showing of the list: later changes of the list do not move focus.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  return (
    <div
      ref={scroller}
      data-testid="app-list"
      className="h-full overflow-y-auto rounded-xl border border-border bg-card"
    >
      <div role="list" aria-label={label} className="relative w-full" style={{ height: virtual.getTotalSize() }}>
        {virtual.getVirtualItems().map((row) => {
          const app = apps[row.index];
          if (!app) return null;
          return (
            <div
              key={row.key}
              role="listitem"
              aria-setsize={apps.length}
              aria-posinset={row.index + 1}
              data-index={row.index}
              ref={virtual.measureElement}
              className={`absolute top-0 left-0 w-full outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-inset ${row.index < apps.length - 1 ? "border-b border-border" : ""}`}
              style={{ transform: `translateY(${row.start}px)` }}
            >
              <AppRow app={app} largest={largest} icons={icons} onOpen={onOpen} />
            </div>
          );
        })}
      </div>
    </div>
  );
}

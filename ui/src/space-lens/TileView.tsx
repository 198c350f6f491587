import { File, Folder } from "lucide-react";
import { memo } from "react";
import { cn } from "../shell/cn";
import type { Tile } from "./layout";
import { tileColours, tileContent } from "./tileLook";

type Props = {
  tile: Tile;
  index: number;
  /** Number of tiles in the map, painted or not. */
  setSize: number;
  selected: boolean;
  hovered: boolean;
  focusable: boolean;
  sizeText: string;
  countText: string;
  tooltip: string;
};

/** One cell of the map. Events are handled by the map around it, found through data-index. */
export const TileView = memo(function TileView({ tile, index, setSize, selected, hovered, focusable, sizeText, countText, tooltip }: Props) {
  const { node, x, y, width, height, rank, t } = tile;
  const colours = tileColours(rank, t);
  const show = tileContent(width, height, node.isDir, node.childrenCount);
  const strong = rank <= 1 || node.isDir;
  const ring = selected ? "inset 0 0 0 2px var(--primary)" : hovered ? "inset 0 0 0 1.5px var(--ring)" : undefined;
  return (
    <div
      role="option"
      id={`lens-tile-${index}`}
      data-index={index}
      data-path={node.path}
      aria-selected={selected}
      aria-posinset={rank + 1}
      aria-setsize={setSize}
      aria-label={`${node.name}, ${sizeText}`}
      tabIndex={focusable ? 0 : -1}
      title={tooltip}
      className={cn(
        "absolute overflow-hidden border outline-none select-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-offset-1 focus-visible:ring-offset-background",
        width >= 24 && height >= 24 ? "rounded-md" : "rounded-[2px]",
        selected ? "z-20" : hovered ? "z-10" : undefined,
      )}
      style={{
        left: x,
        top: y,
        width,
        height,
        background: colours.background,
        borderColor: colours.border,
        boxShadow: ring,
      }}
    >
      {show.text ? (
        <div className="pointer-events-none flex h-full flex-col px-2 py-1.5">
          <div className={cn("flex min-w-0 items-center gap-1.5 text-[12px] leading-tight", strong ? "font-semibold" : "font-medium")}>
            {show.icon ? (
              node.isDir ? (
                <Folder size={13} aria-hidden className="shrink-0 opacity-80" />
              ) : (
                <File size={13} aria-hidden className="shrink-0 opacity-80" />
              )
            ) : null}
            <span className="truncate">{node.name}</span>
          </div>
          <div className="num mt-0.5 truncate text-[11px]" style={{ color: colours.size }}>
            {sizeText}
          </div>
          {show.count ? (
            <div className="num mt-auto truncate text-[10.5px]" style={{ color: colours.size }}>
              {countText}
            </div>
          ) : null}
        </div>
      ) : null}
    </div>
  );
});

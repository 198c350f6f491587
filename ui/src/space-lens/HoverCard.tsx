import { File, Folder } from "lucide-react";
import { hoverCardPosition } from "./tileLook";
import type { LensNode } from "./types";

type Props = {
  node: LensNode;
  x: number;
  y: number;
  mapWidth: number;
  mapHeight: number;
  sizeText: string;
  countText: string | null;
};

/** Follows the pointer over the map, held inside it; never takes the pointer itself. */
export function HoverCard({ node, x, y, mapWidth, mapHeight, sizeText, countText }: Props) {
  const { left, top } = hoverCardPosition(x, y, mapWidth, mapHeight);
  return (
    <div
      aria-hidden
      className="pointer-events-none absolute z-30 max-w-[280px] rounded-lg border border-border bg-popover px-3 py-2 text-xs shadow-xl"
      style={{ left, top }}
    >
      <div className="flex min-w-0 items-center gap-1.5 font-semibold">
        {node.isDir ? <Folder size={13} className="shrink-0" /> : <File size={13} className="shrink-0" />}
        <span className="truncate">{node.name}</span>
      </div>
      <div className="num mt-1 break-all text-[10.5px] text-muted-foreground">{node.path}</div>
      <div className="num mt-1">
        <b>{sizeText}</b>
        {countText ? <span className="text-muted-foreground"> · {countText}</span> : null}
      </div>
    </div>
  );
}

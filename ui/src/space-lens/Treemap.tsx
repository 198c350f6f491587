import { FolderOpen } from "lucide-react";
import { useLayoutEffect, useMemo, useRef, useState, type KeyboardEvent, type MouseEvent, type PointerEvent } from "react";
import { formatBytes, formatCount } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import { pathRef } from "../shell/pathRef";
import { useTheme } from "../shell/useTheme";
import { HoverCard } from "./HoverCard";
import { layoutTiles, tileAtPoint } from "./layout";
import { spaceLensText, spaceLensLinuxText } from "./SpaceLensView.text";
import { hasText, tileContent } from "./tileLook";
import { drawingSurface, releaseSurface } from "./mapSurface";
import { paintTiles, readPalette } from "./tilePaint";
import { TileView } from "./TileView";
import type { LensNode } from "./types";
import { useElementSize } from "../shell/useElementSize";

type Props = {
  folder: LensNode;
  /** Raised after a removal, so the map is laid out again. */
  version: number;
  selected: LensNode | null;
  hovered: LensNode | null;
  onSelect: (node: LensNode | null) => void;
  onOpen: (node: LensNode) => void;
  onHover: (node: LensNode | null) => void;
};

/**
 * The current folder's children as a squarified treemap. A listbox for the keyboard: Tab enters
 * at the selected (or largest) tile, the arrows walk the tiles from largest to smallest, Space
 * selects, Enter opens a folder, Escape clears the selection.
 * Every tile is painted on the map's drawing surface (a canvas); only the tiles that carry text,
 * and the selected, hovered and focused one, are elements of the page (each with its place in the
 * set for assistive tools).
 * The pointer finds a painted tile by its rectangle.
 */
export function Treemap({ folder, version, selected, hovered, onSelect, onOpen, onHover }: Props) {
  const t = useText(spaceLensText, spaceLensLinuxText);
  const box = useRef<HTMLDivElement>(null);
  const surfaceHost = useRef<HTMLDivElement>(null);
  const { width, height } = useElementSize(box);
  const { dark } = useTheme();
  const [pointer, setPointer] = useState<{ x: number; y: number } | null>(null);

  // Largest first: a tile's index is its rank, the order the keyboard walks.
  // eslint-disable-next-line react-hooks/exhaustive-deps -- `version` marks a change inside `folder`.
  const tiles = useMemo(() => layoutTiles(folder, width, height), [folder, width, height, version]);
  // The roving tab stop belongs to one layout; a new layout starts from the selection again.
  const [focus, setFocus] = useState<{ of: typeof tiles; index: number } | null>(null);
  const focusIndex = focus?.of === tiles ? focus.index : null;
  const setFocusIndex = (index: number) => setFocus({ of: tiles, index });
  const selectedIndex = tiles.findIndex((x) => x.node === selected);
  const tabStop = focusIndex !== null && focusIndex < tiles.length ? focusIndex : selectedIndex >= 0 ? selectedIndex : tiles.length > 0 ? 0 : -1;

  const tileAt = (e: { target: EventTarget | null; clientX?: number; clientY?: number }): number | null => {
    const el = (e.target as HTMLElement | null)?.closest?.("[data-index]");
    const i = el ? Number(el.getAttribute("data-index")) : NaN;
    if (Number.isInteger(i) && i >= 0 && i < tiles.length) return i;
    const r = e.clientX === undefined || e.clientY === undefined ? null : box.current?.getBoundingClientRect();
    return r ? tileAtPoint(tiles, e.clientX! - r.left, e.clientY! - r.top) : null;
  };
  const nodeAt = (i: number | null) => (i === null ? null : (tiles[i]?.node ?? null));

  const itemCount = (n: number) => `${formatCount(n)} ${t.itemCount(n)}`;
  const toggle = (node: LensNode) => onSelect(selected === node ? null : node);

  // A tile walked to by the keyboard may only become an element with this render: focus it after.
  const focusWanted = useRef<number | null>(null);
  const focusTile = (i: number) => {
    focusWanted.current = i;
    setFocusIndex(i);
  };
  useLayoutEffect(() => {
    const i = focusWanted.current;
    if (i === null) return;
    focusWanted.current = null;
    box.current?.querySelector<HTMLElement>(`#lens-tile-${i}`)?.focus();
  });

  // Read from the root, where the theme's tokens live: its style is settled, whereas reading them
  // on the new canvas would make the browser work out the styles of everything just inserted.
  // eslint-disable-next-line react-hooks/exhaustive-deps -- the tokens follow `dark`.
  const palette = useMemo(() => readPalette(document.documentElement), [dark]);
  useLayoutEffect(() => {
    const host = surfaceHost.current;
    const ctx = host && palette ? drawingSurface(host, width, height) : null;
    if (ctx && palette) paintTiles(ctx, tiles, palette);
  }, [tiles, width, height, palette]);
  useLayoutEffect(() => {
    const host = surfaceHost.current;
    return () => {
      if (host) releaseSurface(host);
    };
  }, []);

  const onKeyDown = (e: KeyboardEvent) => {
    const current = tileAt({ target: e.target });
    if (current === null) return;
    const step = (d: number) => focusTile(Math.min(tiles.length - 1, Math.max(0, current + d)));
    const node = nodeAt(current);
    switch (e.key) {
      case "ArrowRight":
      case "ArrowDown":
        step(1);
        break;
      case "ArrowLeft":
      case "ArrowUp":
        step(-1);
        break;
      case "Home":
        step(-tiles.length);
        break;
      case "End":
        step(tiles.length);
        break;
      case " ":
        if (node) toggle(node);
        break;
      case "Enter":
        if (node?.isDir) onOpen(node);
        else if (node) toggle(node);
        break;
      case "Escape":
        onSelect(null);
        break;
      default:
        return;
    }
    e.preventDefault();
  };

  const onClick = (e: MouseEvent) => {
    const i = tileAt(e);
    const node = nodeAt(i);
    if (i === null || !node) return;
    setFocusIndex(i);
    toggle(node);
  };
  const onDoubleClick = (e: MouseEvent) => {
    const node = nodeAt(tileAt(e));
    if (node?.isDir) onOpen(node);
  };
  const onPointerMove = (e: PointerEvent) => {
    const r = box.current?.getBoundingClientRect();
    if (!r) return;
    const x = e.clientX - r.left;
    const y = e.clientY - r.top;
    setPointer({ x, y });
    const over = tileAt({ target: e.target });
    const node = nodeAt(over ?? tileAtPoint(tiles, x, y));
    if (node !== hovered) onHover(node);
  };
  const onPointerLeave = () => {
    setPointer(null);
    onHover(null);
  };

  // Which tiles are elements: those with text, plus the selected, hovered and focused ones.
  const labelled = useMemo(() => {
    const list: number[] = [];
    tiles.forEach((tile, i) => {
      if (hasText(tile.width, tile.height)) list.push(i);
    });
    return list;
  }, [tiles]);
  const hoveredIndex = hovered ? tiles.findIndex((x) => x.node === hovered) : -1;
  const shown = useMemo(() => {
    const extra = [selectedIndex, hoveredIndex, tabStop].filter((i) => i >= 0 && !labelled.includes(i));
    return [...labelled, ...new Set(extra)];
  }, [labelled, selectedIndex, hoveredIndex, tabStop]);

  // The tiles do not change while the pointer moves: the same elements are handed back.
  const tileElements = useMemo(
    () =>
      shown.map((i) => {
        const tile = tiles[i]!;
        const n = tile.node;
        const sizeText = formatBytes(n.sizeBytes);
        return (
          <TileView
            key={pathRef(n)}
            tile={tile}
            index={i}
            setSize={tiles.length}
            selected={n === selected}
            hovered={n === hovered}
            focusable={i === tabStop}
            sizeText={sizeText}
            countText={tileContent(tile.width, tile.height, n.isDir, n.childrenCount).count ? itemCount(n.childrenCount) : ""}
            tooltip={n.isDir ? t.doubleClickToOpen : n.name}
          />
        );
      }),
    // eslint-disable-next-line react-hooks/exhaustive-deps -- itemCount follows `t`.
    [tiles, shown, selected, hovered, tabStop, t],
  );

  return (
    <div ref={box} className="relative min-h-[480px] flex-1 overflow-hidden rounded-xl">
      {folder.children.length === 0 ? (
        <div className="absolute inset-0 flex flex-col items-center justify-center rounded-xl border border-dashed border-border px-6 text-center">
          <FolderOpen size={28} aria-hidden className="mb-3 text-muted-foreground" />
          <div className="text-[15px] font-semibold">{t.emptyTitle}</div>
          <p className="mt-1.5 max-w-[420px] text-sm text-muted-foreground">{t.emptyBody}</p>
        </div>
      ) : (
        <div
          role="listbox"
          aria-label={t.mapLabel}
          className="absolute inset-0"
          onKeyDown={onKeyDown}
          onClick={onClick}
          onDoubleClick={onDoubleClick}
          onPointerMove={onPointerMove}
          onPointerLeave={onPointerLeave}
        >
          <div ref={surfaceHost} aria-hidden className="pointer-events-none absolute inset-0 overflow-hidden" />
          {tileElements}
        </div>
      )}
      {hovered && pointer ? (
        <HoverCard
          node={hovered}
          x={pointer.x}
          y={pointer.y}
          mapWidth={width}
          mapHeight={height}
          sizeText={formatBytes(hovered.sizeBytes)}
          countText={hovered.isDir ? itemCount(hovered.childrenCount) : null}
        />
      ) : null}
    </div>
  );
}

// One measurement per page load, chosen by ?case=; the result is left on window.__bench.
import type { ReactNode } from "react";
import { flushSync } from "react-dom";
import { createRoot } from "react-dom/client";
import "./bench.css";
import { GroupList } from "../src/duplicates/GroupList";
import { ScanProgressCard } from "../src/duplicates/ScanProgressCard";
import { LocaleProvider } from "../src/shell/LocaleProvider";
import { layoutTiles } from "../src/space-lens/layout";
import { ScanningPane } from "../src/space-lens/ScanningPane";
import { Treemap } from "../src/space-lens/Treemap";
import type { LensNode } from "../src/space-lens/types";
import type { DuplicateScan } from "../src/duplicates/types";
import { manyGroups, wideFolder } from "./data";

declare global {
  interface Window {
    /** Settles with this load's figures; the runner awaits it once instead of polling the page. */
    __bench?: Promise<Record<string, number>>;
  }
}

const params = new URL(location.href).searchParams;
const which = params.get("case") ?? "treemap";
const root = createRoot(document.getElementById("root")!);

/** Resolves after the next frame has been painted. */
function painted(): Promise<number> {
  return new Promise((done) =>
    requestAnimationFrame(() => {
      const ch = new MessageChannel();
      ch.port1.onmessage = () => done(performance.now());
      ch.port2.postMessage(null);
    }),
  );
}

/**
 * Lets the page finish loading so only the view is measured: the fonts the views use are fetched
 * and decoded (in the application the frame around the view has long used them; `fonts.ready`
 * alone does not load a face no text uses yet), then one frame is painted.
 */
async function settled(): Promise<void> {
  const faces = ["500 12px 'Geist Variable'", "600 12px 'Geist Variable'", "400 12px 'Geist Mono Variable'"];
  await Promise.all(faces.map((f) => document.fonts.load(f, "Ab1")));
  void document.body.offsetWidth;
  await painted();
}

/** The squarified layout alone, on a page that has not laid anything out yet. */
async function treemapLayout(): Promise<Record<string, number>> {
  const folder = wideFolder(Number(params.get("n") ?? 5000));
  await settled();
  const a = performance.now();
  const tiles = layoutTiles(folder, 1100, 640);
  return { layout: performance.now() - a, tiles: tiles.length };
}

/**
 * What the view shows just before the measured one. Without `?again`, the scan's progress pane,
 * as when a scan ends: the result's own code has not run yet (its first showing on the page).
 * With `?again`, another folder (or result), as when the user opens a folder of the map or a
 * fresh scan ends: the result's code has run once.
 */
const again = params.has("again");

/** Renders `before`, waits as the user would, then renders `view` and times it. */
async function showTimed(before: () => ReactNode, view: () => ReactNode): Promise<{ render: number; paint: number }> {
  // The progress pane stays at least this long (the shortest scan); the user acts on a result a
  // moment after it has been painted.
  flushSync(() => root.render(<LocaleProvider>{before()}</LocaleProvider>));
  await painted();
  await new Promise((done) => setTimeout(done, 300));
  await painted();
  performance.mark("bench-start");
  const t0 = performance.now();
  flushSync(() => root.render(<LocaleProvider>{view()}</LocaleProvider>));
  const render = performance.now() - t0;
  const paint = (await painted()) - t0;
  performance.mark("bench-end");
  return { render, paint };
}

/** From handing the folder to the map until the frame showing its tiles: layout included. */
async function treemap(): Promise<Record<string, number>> {
  const n = Number(params.get("n") ?? 5000);
  const folder = wideFolder(n);
  const other = wideFolder(n, 9, "Caches");
  await settled();
  const map = (f: LensNode) => (
    <Treemap folder={f} version={0} selected={null} hovered={null} onSelect={() => {}} onOpen={() => {}} onHover={() => {}} />
  );
  const { render, paint } = await showTimed(
    () => (again ? map(other) : <ScanningPane last={null} count={0} />),
    () => map(folder),
  );
  // Every tile is painted; only those with text (and the focused one) are page elements.
  const tiles = Number(document.querySelector("[role=option]")?.getAttribute("aria-setsize") ?? 0);
  const elements = document.querySelectorAll("[role=option]").length;
  return { render, paint, tiles, elements };
}

async function duplicates(): Promise<Record<string, number>> {
  const n = Number(params.get("n") ?? 500);
  const result = manyGroups(n);
  const other = manyGroups(n, 11);
  await settled();
  const list = (r: DuplicateScan) => (
    <GroupList groups={r.groups} selection={new Set()} disabled={false} onToggle={() => {}} onReveal={() => {}} />
  );
  const { render, paint } = await showTimed(
    () => (again ? list(other) : <ScanProgressCard progress={null} />),
    () => list(result),
  );
  const rows = document.querySelectorAll("[data-path]").length;
  // Scroll from top to bottom in 120 steps, one per frame, and keep each frame's length.
  const scroller = document.querySelector<HTMLElement>("[data-testid=dup-scroller]")!;
  const frames: number[] = [];
  const steps = 120;
  let last = performance.now();
  for (let i = 1; i <= steps; i += 1) {
    scroller.scrollTop = (scroller.scrollHeight * i) / steps;
    const now = await painted();
    frames.push(now - last);
    last = now;
  }
  frames.sort((x, y) => x - y);
  return {
    render,
    paint,
    rows,
    frameMedian: frames[Math.floor(frames.length / 2)] ?? 0,
    frameP95: frames[Math.floor(frames.length * 0.95)] ?? 0,
    frameMax: frames[frames.length - 1] ?? 0,
  };
}

const cases = { "treemap-layout": treemapLayout, treemap, duplicates } as const;
window.__bench = (cases[which as keyof typeof cases] ?? treemap)();

// One measurement per page load, chosen by ?case=; the result is left on window.__bench.
import { flushSync } from "react-dom";
import { createRoot } from "react-dom/client";
import "./bench.css";
import { GroupList } from "../src/duplicates/GroupList";
import { LocaleProvider } from "../src/shell/LocaleProvider";
import { layoutTiles } from "../src/space-lens/layout";
import { Treemap } from "../src/space-lens/Treemap";
import { manyGroups, wideFolder } from "./data";

declare global {
  interface Window {
    __bench?: Record<string, number>;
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

/** Lets the page finish loading (style sheet, fonts, first layout) so only the view is measured. */
async function settled(): Promise<void> {
  await document.fonts.ready;
  void document.body.offsetWidth;
  await painted();
}

async function treemap(): Promise<Record<string, number>> {
  const folder = wideFolder(Number(params.get("n") ?? 5000));
  await settled();
  const a = performance.now();
  layoutTiles(folder, 1100, 640);
  const layout = performance.now() - a;
  const t0 = performance.now();
  flushSync(() =>
    root.render(
      <LocaleProvider>
        <Treemap folder={folder} version={0} selected={null} hovered={null} onSelect={() => {}} onOpen={() => {}} onHover={() => {}} />
      </LocaleProvider>,
    ),
  );
  const render = performance.now() - t0;
  const paint = (await painted()) - t0;
  // Every tile is painted; only those with text (and the focused one) are page elements.
  const tiles = Number(document.querySelector("[role=option]")?.getAttribute("aria-setsize") ?? 0);
  const elements = document.querySelectorAll("[role=option]").length;
  return { layout, render, paint, tiles, elements };
}

async function duplicates(): Promise<Record<string, number>> {
  const result = manyGroups(Number(params.get("n") ?? 500));
  await settled();
  const t0 = performance.now();
  flushSync(() =>
    root.render(
      <LocaleProvider>
        <GroupList groups={result.groups} selection={new Set()} disabled={false} onToggle={() => {}} onReveal={() => {}} />
      </LocaleProvider>,
    ),
  );
  const render = performance.now() - t0;
  const paint = (await painted()) - t0;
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

void (which === "duplicates" ? duplicates() : treemap()).then((r) => {
  window.__bench = r;
});

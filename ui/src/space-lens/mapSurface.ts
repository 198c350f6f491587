// The map's drawing surface: one canvas, kept for the page's life like the view cache and moved
// into whichever map is showing. A new canvas costs its memory on the first frames it is shown
// (its pixels, and the browser's copies of them for the screen): for a window-sized map that is
// more than drawing five thousand tiles. Kept, and made while the scan runs, the map's first
// drawing is spent on the tiles alone.

let kept: HTMLCanvasElement | null = null;

function surface(): HTMLCanvasElement {
  if (!kept) {
    kept = document.createElement("canvas");
    kept.setAttribute("aria-hidden", "true");
    kept.style.cssText = "position:absolute;left:0;top:0;pointer-events:none";
  }
  return kept;
}

/**
 * Puts the surface in `host` with room for `width` × `height` CSS pixels, clears it, and returns
 * its context drawing in CSS pixels. The surface only grows: a smaller map draws in its top-left
 * corner and the host clips the rest, so going from folder to folder never makes a new one.
 */
export function drawingSurface(host: HTMLElement, width: number, height: number): CanvasRenderingContext2D | null {
  const canvas = surface();
  if (canvas.parentElement !== host) host.appendChild(canvas);
  const dpr = window.devicePixelRatio || 1;
  const w = Math.ceil(Math.max(0, width) * dpr);
  const h = Math.ceil(Math.max(0, height) * dpr);
  // Setting either side makes a new surface: only when it must grow.
  if (canvas.width < w || canvas.height < h) {
    canvas.width = Math.max(canvas.width, w);
    canvas.height = Math.max(canvas.height, h);
  }
  // The ratio may have changed since (the window moved to another screen).
  canvas.style.width = `${canvas.width / dpr}px`;
  canvas.style.height = `${canvas.height / dpr}px`;
  const ctx = canvas.getContext("2d");
  if (!ctx) return null;
  ctx.setTransform(dpr, 0, 0, dpr, 0, 0);
  ctx.clearRect(0, 0, canvas.width / dpr, canvas.height / dpr);
  return ctx;
}

/** Takes the surface out of `host`, if it is there. */
export function releaseSurface(host: HTMLElement): void {
  if (kept?.parentElement === host) kept.remove();
}

/** Frames the empty surface is shown for while a scan runs: enough for the browser's copies too. */
const PREPARE_FRAMES = 3;

/**
 * While a scan runs: shows the surface, empty, over `host` (which the map will fill at most) for
 * a few frames, so the browser has made it and its copies before the map is drawn. Returns the
 * function that stops and takes it out again.
 */
export function prepareSurface(host: HTMLElement): () => void {
  let left = PREPARE_FRAMES;
  let frame = 0;
  const tick = () => {
    drawingSurface(host, host.clientWidth, host.clientHeight);
    left -= 1;
    frame = left > 0 ? requestAnimationFrame(tick) : 0;
  };
  frame = requestAnimationFrame(tick);
  return () => {
    cancelAnimationFrame(frame);
    releaseSurface(host);
  };
}

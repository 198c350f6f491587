import { useRef } from "react";
import { useElementSize } from "../shell/useElementSize";
import { sparkPath } from "./sparkline";

const H = 44;
const LINE = 1.75;

/**
 * The CPU history: a monotone line in the second accent over a fading area, no axis, no dots.
 * Two plain boxes clipped to the area under the curve: one in the accent, and over it, lowered by
 * the line's width, the fade. WebKit keeps redrawing at the display's rate for a while after every
 * change to an SVG shape or a canvas, which a refresh every 2 s would pay each time; a changed
 * clip on a box costs one frame.
 */
export function Sparkline({ values }: { values: readonly number[] }) {
  const box = useRef<HTMLDivElement>(null);
  const { width } = useElementSize(box);
  // The curve keeps the line's width free below it, so that a flat 0 % still shows.
  const clip = width > 0 && values.length > 0 ? `path("${sparkPath(values, width, H - LINE, H)}")` : undefined;
  return (
    <div ref={box} className="relative h-11 w-full overflow-hidden" aria-hidden data-samples={values.length}>
      {clip ? (
        <>
          <div className="absolute inset-x-0 top-0 h-11 bg-accent2" style={{ clipPath: clip }} />
          <div
            className="absolute inset-x-0 h-11 bg-gradient-to-b from-[color-mix(in_srgb,var(--accent2)_50%,var(--card))] to-card"
            style={{ top: LINE, clipPath: clip }}
          />
        </>
      ) : null}
    </div>
  );
}

import { useEffect, useState } from "react";

const DIM_MS = 300;

const reducedMotion = () => window.matchMedia?.("(prefers-reduced-motion: reduce)").matches ?? false;

/**
 * The footer's live dot: dimmed for a moment each time fresh figures arrive, then still. It is
 * two plain repaints, not an animation: a running animation or transition keeps the web view
 * drawing at the display's rate, which on a desktop without GPU compositing costs several
 * percent of a core every refresh. Under reduced motion the dot stays still.
 */
export function LiveDot({ beat }: { beat: number }) {
  // The last beat whose moment of dimness is over; the dot is dim while a newer one is not.
  const [shownBeat, setShownBeat] = useState(beat);
  useEffect(() => {
    const t = window.setTimeout(() => setShownBeat(beat), DIM_MS);
    return () => window.clearTimeout(t);
  }, [beat]);
  const dim = beat !== shownBeat && !reducedMotion();
  return (
    <span
      data-testid="live-dot"
      data-beat={beat}
      data-dim={dim ? "true" : undefined}
      className={`h-2 w-2 rounded-full bg-primary ${dim ? "opacity-30" : ""}`}
      aria-hidden
    />
  );
}

import { useEffect, useState } from "react";

const DIM_MS = 300;

/**
 * The footer's live dot: dimmed for a moment each time fresh figures arrive, then still. It is
 * two plain repaints, not an animation: a running animation or transition keeps the web view
 * drawing at the display's rate, which on a desktop without GPU compositing costs several
 * percent of a core every refresh. Under reduced motion the dot stays still.
 */
export function LiveDot({ beat }: { beat: number }) {
  const [dim, setDim] = useState(false);
  useEffect(() => {
    if (window.matchMedia?.("(prefers-reduced-motion: reduce)").matches) return;
    setDim(true);
    const t = window.setTimeout(() => setDim(false), DIM_MS);
    return () => window.clearTimeout(t);
  }, [beat]);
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

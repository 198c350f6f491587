import { useEffect, useLayoutEffect, useRef } from "react";

const DIM_MS = 300;
const DIM_CLASS = "opacity-30";

const reducedMotion = () => window.matchMedia?.("(prefers-reduced-motion: reduce)").matches ?? false;

/**
 * The footer's live dot: dimmed for a moment each time fresh figures arrive, then still. It is
 * two plain repaints, not an animation: a running animation or transition keeps the web view
 * drawing at the display's rate, which on a desktop without GPU compositing costs several
 * percent of a core every refresh. The dot is dimmed on the element itself, in the same frame
 * as the figures, and lit again without a render; while it is scrolled out of sight, or under
 * reduced motion, it stays still.
 */
export function LiveDot({ beat }: { beat: number }) {
  const dot = useRef<HTMLSpanElement>(null);
  const inSight = useRef(true);
  const lastBeat = useRef(beat);
  useEffect(() => {
    const el = dot.current;
    if (!el || typeof IntersectionObserver === "undefined") return;
    const io = new IntersectionObserver((entries) => {
      for (const e of entries) inSight.current = e.isIntersecting;
    });
    io.observe(el);
    return () => io.disconnect();
  }, []);
  useLayoutEffect(() => {
    const el = dot.current;
    if (lastBeat.current === beat) return; // not at mount: only fresh figures dim it
    lastBeat.current = beat;
    if (!el || !inSight.current || reducedMotion()) return;
    const light = () => {
      el.classList.remove(DIM_CLASS);
      el.removeAttribute("data-dim");
    };
    el.classList.add(DIM_CLASS);
    el.setAttribute("data-dim", "true");
    const t = window.setTimeout(light, DIM_MS);
    return () => {
      window.clearTimeout(t);
      light();
    };
  }, [beat]);
  return <span ref={dot} data-testid="live-dot" data-beat={beat} className="h-2 w-2 rounded-full bg-primary" aria-hidden />;
}

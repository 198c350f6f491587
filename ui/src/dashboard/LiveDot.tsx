/**
 * The footer's live dot: one short fade each time fresh figures arrive, then still. A running
 * animation keeps the page repainting, which on a desktop without GPU compositing costs a core;
 * one beat per refresh says the same. Under reduced motion the dot stays still.
 */
export function LiveDot({ beat }: { beat: number }) {
  // A new key gives a new element, whose animation plays once from the start.
  return (
    <span
      key={beat}
      data-testid="live-dot"
      data-beat={beat}
      className="h-2 w-2 rounded-full bg-primary motion-safe:animate-beat"
      aria-hidden
    />
  );
}

// Repeats a request every `everyMs` while the page is shown. The next request starts only after
// the previous one settled (a slow answer delays the next, nothing piles up behind it); while
// the page is hidden nothing is asked, and showing it asks again at once.

export type PollOutcome<T> = { ok: true; value: T } | { ok: false; error: unknown };

export interface PollerDeps<T> {
  request: () => Promise<T>;
  onOutcome: (o: PollOutcome<T>) => void;
  everyMs: number;
  isHidden: () => boolean;
  now?: () => number;
}

export interface Poller {
  start: () => void;
  stop: () => void;
  /** Call on every visibility change of the page. */
  visibilityChanged: () => void;
}

export function createPoller<T>(d: PollerDeps<T>): Poller {
  const now = d.now ?? (() => Date.now());
  let live = false;
  let inFlight = false;
  let timer: ReturnType<typeof setTimeout> | null = null;

  const clear = () => {
    if (timer !== null) clearTimeout(timer);
    timer = null;
  };

  const tick = () => {
    timer = null;
    if (!live || inFlight || d.isHidden()) return;
    inFlight = true;
    const began = now();
    d.request().then(
      (value) => live && d.onOutcome({ ok: true, value }),
      (error: unknown) => live && d.onOutcome({ ok: false, error }),
    ).finally(() => {
      inFlight = false;
      if (!live || d.isHidden()) return;
      clear();
      timer = setTimeout(tick, Math.max(0, d.everyMs - (now() - began)));
    });
  };

  return {
    start() {
      live = true;
      tick();
    },
    stop() {
      live = false;
      clear();
    },
    visibilityChanged() {
      if (!live) return;
      clear();
      // Shown again: ask at once, unless an answer is still on its way (it schedules the next).
      if (!d.isHidden() && !inFlight) tick();
    },
  };
}

// Runs of one kind of work (a scan, a load) where only the latest counts: once a newer run has
// started, or the view was left, whatever an older run receives is dropped.
import { listen as bridgeListen, unlisten, type UnlistenFn } from "./bridge";

/** True while its run is the latest one and the view is still shown. */
export type Current = () => boolean;

export interface Runs {
  /** Starts a run; every older one stops being current. */
  start: () => Current;
  /** The check of the latest run, without starting another. */
  latest: () => Current;
}

export function createRuns(shown: () => boolean): Runs {
  let last = 0;
  const check =
    (id: number): Current =>
    () =>
      shown() && last === id;
  return { start: () => check(++last), latest: () => check(last) };
}

export type Settled<T> = { ok: true; value: T } | { ok: false; error: unknown };

type Listen = <E>(event: string, handler: (payload: E) => void) => Promise<UnlistenFn>;

/**
 * Starts a run that listens to `event` while `work` runs: the listener is live before the work
 * starts and goes once the work settles, success or failure. Only the current run's events reach
 * `onEvent`; its outcome comes back while the run is still current, null once it was superseded.
 */
export async function runWithEvents<E, T>(
  runs: Runs,
  event: string,
  onEvent: (payload: E) => void,
  work: () => Promise<T>,
  listen: Listen = bridgeListen,
): Promise<Settled<T> | null> {
  const current = runs.start();
  let stop: UnlistenFn | null = null;
  let settled: Settled<T>;
  try {
    stop = await listen<E>(event, (payload) => {
      if (current()) onEvent(payload);
    });
    settled = { ok: true, value: await work() };
  } catch (error) {
    settled = { ok: false, error };
  } finally {
    unlisten(stop);
  }
  return current() ? settled : null;
}

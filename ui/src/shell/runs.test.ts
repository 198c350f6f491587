import { describe, expect, it } from "vitest";
import { createRuns, runWithEvents } from "./runs";

/** A bridge stand-in: one event name, its handlers, and what was listened and unlistened. */
function fakeBridge() {
  const handlers = new Set<(p: unknown) => void>();
  const log: string[] = [];
  const listen = async <E,>(event: string, handler: (payload: E) => void) => {
    log.push(`listen ${event}`);
    const own = (p: unknown) => handler(p as E);
    handlers.add(own);
    return () => {
      log.push(`unlisten ${event}`);
      handlers.delete(own);
    };
  };
  const emit = (p: unknown) => [...handlers].forEach((h) => h(p));
  return { listen, emit, log, live: () => handlers.size };
}

function deferred<T>() {
  let resolve!: (v: T) => void;
  let reject!: (e: unknown) => void;
  const promise = new Promise<T>((ok, no) => {
    resolve = ok;
    reject = no;
  });
  return { promise, resolve, reject };
}

describe("runs", () => {
  it("keep only the latest run current, and none once the view is left", () => {
    let shown = true;
    const runs = createRuns(() => shown);
    const first = runs.start();
    expect(first()).toBe(true);
    const second = runs.start();
    expect([first(), second(), runs.latest()()]).toEqual([false, true, true]);
    shown = false;
    expect(second()).toBe(false);
  });

  it("listen before the work starts and stop listening once it settles, success or failure", async () => {
    const b = fakeBridge();
    const runs = createRuns(() => true);
    const ok = await runWithEvents(runs, "scan://progress", () => undefined, async () => {
      b.log.push("work");
      return 7;
    }, b.listen);
    expect(ok).toEqual({ ok: true, value: 7 });
    const failed = await runWithEvents(runs, "scan://progress", () => undefined, () => Promise.reject("boom"), b.listen);
    expect(failed).toEqual({ ok: false, error: "boom" });
    expect(b.log).toEqual(["listen scan://progress", "work", "unlisten scan://progress", "listen scan://progress", "unlisten scan://progress"]);
    expect(b.live()).toBe(0);
  });

  it("drop the events and the answer of a run that a newer one superseded", async () => {
    const b = fakeBridge();
    const runs = createRuns(() => true);
    const seen: unknown[] = [];
    const slow = deferred<string>();
    const older = runWithEvents(runs, "e", (p) => seen.push(`old ${String(p)}`), () => slow.promise, b.listen);
    await Promise.resolve();
    b.emit(1);
    const fast = deferred<string>();
    const newer = runWithEvents(runs, "e", (p) => seen.push(`new ${String(p)}`), () => fast.promise, b.listen);
    await Promise.resolve();
    b.emit(2);
    slow.resolve("old answer");
    expect(await older).toBeNull();
    fast.resolve("new answer");
    expect(await newer).toEqual({ ok: true, value: "new answer" });
    expect(seen).toEqual(["old 1", "new 2"]);
  });

  it("drop the answer once the view was left", async () => {
    let shown = true;
    const b = fakeBridge();
    const work = deferred<number>();
    const pending = runWithEvents(createRuns(() => shown), "e", () => undefined, () => work.promise, b.listen);
    shown = false;
    work.reject("late");
    expect(await pending).toBeNull();
    expect(b.live()).toBe(0);
  });
});

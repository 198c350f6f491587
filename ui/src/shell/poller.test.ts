import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createPoller } from "./poller";

describe("poller", () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  function setup(answerMs: number) {
    let hidden = false;
    const calls: number[] = [];
    const outcomes: boolean[] = [];
    const p = createPoller<number>({
      request: () => {
        calls.push(Date.now());
        return new Promise((ok) => setTimeout(() => ok(1), answerMs));
      },
      onOutcome: (o) => outcomes.push(o.ok),
      everyMs: 2000,
      isHidden: () => hidden,
    });
    return { p, calls, outcomes, hide: (h: boolean) => (hidden = h) };
  }

  it("asks at once and then every 2 s", async () => {
    const { p, calls } = setup(100);
    const t0 = Date.now();
    p.start();
    await vi.advanceTimersByTimeAsync(6050);
    expect(calls.map((c) => c - t0)).toEqual([0, 2000, 4000, 6000]);
    p.stop();
  });

  it("never starts a request while one is still answering", async () => {
    const { p, calls } = setup(5000);
    p.start();
    await vi.advanceTimersByTimeAsync(9000);
    expect(calls.length).toBe(2); // at 0 and at 5000, when the first answer came
    p.stop();
  });

  it("stops while hidden and asks at once when shown again", async () => {
    const { p, calls, hide } = setup(10);
    const t0 = Date.now();
    p.start();
    await vi.advanceTimersByTimeAsync(100);
    hide(true);
    p.visibilityChanged();
    await vi.advanceTimersByTimeAsync(10_000);
    expect(calls.length).toBe(1);
    hide(false);
    p.visibilityChanged();
    expect(calls.map((c) => c - t0)).toEqual([0, 10_100]);
    p.stop();
  });

  it("reports nothing after it was stopped", async () => {
    const { p, outcomes } = setup(500);
    p.start();
    p.stop();
    await vi.advanceTimersByTimeAsync(3000);
    expect(outcomes).toEqual([]);
  });
});

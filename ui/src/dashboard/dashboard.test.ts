import { describe, expect, it } from "vitest";
import type { VolumeStat } from "../shell/types";
import {
  HISTORY_LENGTH,
  batteryLine,
  chartPoints,
  livePhase,
  nextLive,
  NO_LIVE,
  otherVolumes,
  primaryVolume,
  pushSample,
  temperatureLevel,
  usedFraction,
} from "./dashboard";
import { sparkPath } from "./sparkline";

const vol = (name: string, mountPoint: string, isPrimary = false, used = 50, total = 100): VolumeStat => ({
  name,
  mountPoint,
  totalBytes: total,
  usedBytes: used,
  availableBytes: total - used,
  isPrimary,
});

describe("volumes", () => {
  const root = vol("Macintosh HD", "/", true);
  it.each([
    [[vol("A", "/a"), root], "/"],
    [[vol("A", "/a"), vol("B", "/b")], "/a"],
    [[], null],
  ])("primary of %j is %s", (list, mount) => {
    expect(primaryVolume(list)?.mountPoint ?? null).toBe(mount);
  });

  it("lists two other volumes of one name once, and not one named like the primary", () => {
    const list = [root, vol("Macintosh HD", "/System/Volumes/Data"), vol("USB", "/media/a"), vol("USB", "/media/b")];
    expect(otherVolumes(list, root).map((v) => v.mountPoint)).toEqual(["/media/a"]);
  });

  it("has a used fraction of 0 without a volume or a total", () => {
    expect(usedFraction(null)).toBe(0);
    expect(usedFraction(vol("X", "/", true, 10, 0))).toBe(0);
    expect(usedFraction(vol("X", "/", true, 25, 100))).toBe(0.25);
  });
});

describe("CPU history", () => {
  it("keeps at most 48 samples, numbered on, values rounded", () => {
    let h = pushSample([], 12.6);
    expect(h).toEqual([{ n: 1, value: 13 }]);
    for (let i = 0; i < 60; i += 1) h = pushSample(h, i);
    expect(h.length).toBe(HISTORY_LENGTH);
    expect(h[h.length - 1]).toEqual({ n: 61, value: 59 });
  });

  it("draws a single sample with a leading 0", () => {
    expect(chartPoints([])).toEqual([0]);
    expect(chartPoints([{ n: 1, value: 40 }])).toEqual([0, 40]);
    expect(chartPoints([{ n: 1, value: 40 }, { n: 2, value: 50 }])).toEqual([40, 50]);
  });
});

describe("refresh", () => {
  const stats = (cpu: number) => ({
    volumes: [],
    memory: { usedBytes: 1, totalBytes: 2, pressure: 0.5 },
    cpu: { usagePercent: cpu, coreCount: 2, brand: "X", temperatureC: null },
    battery: null,
    uptimeSecs: 9,
  });

  it("shows a skeleton, then the figures, and keeps the last figures through a failed ask", () => {
    expect(livePhase(NO_LIVE)).toBe("loading");
    expect(livePhase(nextLive(NO_LIVE, { ok: false }))).toBe("error");
    const one = nextLive(NO_LIVE, { ok: true, value: stats(12.4) });
    expect(livePhase(one)).toBe("live");
    expect(one.history).toEqual([{ n: 1, value: 12 }]);
    const failed = nextLive(one, { ok: false });
    expect(failed).toMatchObject({ stats: one.stats, error: true, history: one.history });
    expect(livePhase(failed)).toBe("live");
    // A second failure changes nothing, so nothing is told of it.
    expect(nextLive(failed, { ok: false })).toBe(failed);
    expect(nextLive(failed, { ok: true, value: stats(50) })).toMatchObject({ error: false, history: [{ n: 1 }, { n: 2, value: 50 }] });
  });
});

describe("temperature colour", () => {
  it.each([
    [64.6, "ok"],
    [65, "warm"],
    [84.9, "warm"],
    [85, "hot"],
  ])("%s °C is %s", (c, level) => {
    expect(temperatureLevel(c)).toBe(level);
  });
});

describe("battery line", () => {
  const labels = { charging: "Charging" };
  const h = (p: number) => `${p}% health`;
  const c = (n: number) => `${n} cycles`;
  it.each([
    [{ chargePercent: 50, state: "charging", healthPercent: 91.6, cycleCount: 120 }, "Charging · 92% health · 120 cycles"],
    [{ chargePercent: 50, state: "weird", healthPercent: null, cycleCount: null }, "weird"],
    [{ chargePercent: 50, state: "charging", healthPercent: null, cycleCount: 0 }, "Charging · 0 cycles"],
  ])("%j reads %s", (b, line) => {
    expect(batteryLine(b, labels, h, c)).toBe(line);
  });
});

describe("sparkPath", () => {
  it("spans the box, clamps to 0–100 %, keeps a flat stretch flat and closes the area on the baseline", () => {
    expect(sparkPath([], 100, 40)).toBe("");
    expect(sparkPath([150, -5], 100, 40)).toBe("M0,0L100,40");
    expect(sparkPath([0, 0], 100, 40, 44)).toBe("M0,40L100,40L100,44L0,44Z");
    // Between two equal samples both control points stay on their height: no bump above a plateau.
    const flat = sparkPath([50, 50, 50, 90], 90, 40);
    expect(flat.startsWith("M0,20C10,20 20,20 30,20C40,20 50,20 60,20C")).toBe(true);
  });
});

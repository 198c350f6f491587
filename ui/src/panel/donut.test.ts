import { describe, expect, it } from "vitest";
import { donutGradient, donutSegments, legendRows, temperatureTone } from "./donut";
import { makeThrottle } from "./throttle";
import type { DiskBreakdown } from "./types";

const B: DiskBreakdown = {
  totalBytes: 1000,
  availableBytes: 400,
  usedBytes: 600,
  categories: [
    { key: "documents", bytes: 100 },
    { key: "applications", bytes: 0 },
    { key: "movies", bytes: 200 },
    { key: "weird", bytes: 50 },
  ],
  othersBytes: 100,
  computedAtSecs: 1,
};

describe("panel donut", () => {
  it("runs the categories in order, then Other, and leaves the rest free", () => {
    const s = donutSegments(B);
    expect(s.map((x) => [x.key, x.from, x.to])).toEqual([
      ["documents", 0, 10],
      ["movies", 10, 30],
      ["weird", 30, 35],
      ["others", 35, 45],
    ]);
    expect(s[2]?.colour).toBe("#6B7280");
    expect(donutGradient(s)).toMatch(/rgba\(255,255,255,0\.07\) 45% 100%\)$/u);
  });
  it("draws a free ring without a breakdown and a zero total counts as one byte", () => {
    expect(donutGradient(donutSegments(null))).toBe("conic-gradient(rgba(255,255,255,0.07) 0% 100%)");
    expect(donutSegments({ ...B, totalBytes: 0, categories: [], othersBytes: 0 })).toEqual([]);
  });
  it("lists the five largest, Other included, ties in order", () => {
    const rows = legendRows({
      ...B,
      categories: [
        { key: "a", bytes: 5 },
        { key: "b", bytes: 9 },
        { key: "c", bytes: 5 },
        { key: "d", bytes: 1 },
        { key: "e", bytes: 2 },
        { key: "f", bytes: 0 },
      ],
      othersBytes: 3,
    });
    expect(rows.map((r) => r.key)).toEqual(["b", "a", "c", "others", "e"]);
  });
  it("colours the temperature by band", () => {
    expect([null, 40, 65, 84.9, 85].map(temperatureTone)).toEqual(["none", "ok", "warm", "warm", "hot"]);
  });
});

describe("breakdown refresh throttle", () => {
  it("lets one request through per minute", () => {
    let t = 0;
    const pass = makeThrottle(60_000, () => t);
    expect(pass()).toBe(true);
    t = 30_000;
    expect(pass()).toBe(false);
    t = 60_000;
    expect(pass()).toBe(true);
  });
});

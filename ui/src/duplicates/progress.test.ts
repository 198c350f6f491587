import { describe, expect, it } from "vitest";
import { percentOf, rowFolder, splitCurrent, stageOf } from "./progress";

const p = (phase: string, done: number, total: number, current = "") => ({ phase, done, total, current });

describe("progress", () => {
  it.each([
    ["no payload yet", null, "walking", null],
    ["walking", p("walking", 512, 0), "walking", null],
    ["comparing halfway", p("hashing", 5, 10), "comparing", 50],
    ["comparing without a total", p("hashing", 7, 0), "comparing", null],
    ["done past total", p("hashing", 12, 10), "comparing", 100],
    ["rounds", p("hashing", 1, 3), "comparing", 33],
  ])("%s", (_what, payload, stage, pct) => {
    expect(stageOf(payload)).toBe(stage);
    expect(percentOf(payload)).toBe(pct);
  });

  it.each([
    ["/home/ann/Documents/report.pdf", "report.pdf", "/home/ann/Documents"],
    ["/report.pdf", "report.pdf", ""],
    ["report.pdf", "report.pdf", ""],
  ])("splits %s", (current, name, folder) => {
    expect(splitCurrent(current)).toEqual({ name, folder });
  });

  it.each([
    ["/home/ann/Documents/a.bin", "a.bin", "/home/ann/Documents"],
    ["/a.bin", "a.bin", "/a.bin"],
  ])("row folder of %s", (path, name, folder) => {
    expect(rowFolder(path, name)).toBe(folder);
  });
});

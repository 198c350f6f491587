import { describe, expect, it } from "vitest";
import { formatBytes, formatCount, formatPercent, formatUptime } from "./format";

describe("formatBytes", () => {
  it.each([
    [1_234_567, "1.2 MB", "1,2 Mo"],
    [999, "999 B", "999 o"],
    [150_000_000, "150 MB", "150 Mo"],
    [999_999, "1000 KB", "1000 Ko"],
    [1536, "1.5 KB", "1,5 Ko"],
    [0, "0 B", "0 o"],
    [-5, "0 B", "0 o"],
    [Number.NaN, "0 B", "0 o"],
    [Number.POSITIVE_INFINITY, "0 B", "0 o"],
    [1e18, "1000 PB", "1000 Po"],
  ])("%d bytes reads %s / %s", (n, en, fr) => {
    expect(formatBytes(n, "en")).toBe(en);
    expect(formatBytes(n, "fr")).toBe(fr);
  });
});

describe("formatPercent", () => {
  it.each([
    [42, 0, "42%", "42 %"],
    [42.345, 1, "42.3%", "42,3 %"],
    [Number.NaN, 0, "0%", "0 %"],
  ])("%d with %d decimals", (v, d, en, fr) => {
    expect(formatPercent(v, d, "en")).toBe(en);
    expect(formatPercent(v, d, "fr")).toBe(fr);
  });
});

describe("formatUptime", () => {
  it.each([
    [59, "0m", "0 min"],
    [90_061, "1d 1h", "1 j 1 h"],
    [3_725, "1h 2m", "1 h 2 min"],
    [600, "10m", "10 min"],
  ])("%d seconds", (s, en, fr) => {
    expect(formatUptime(s, "en")).toBe(en);
    expect(formatUptime(s, "fr")).toBe(fr);
  });
});

describe("formatCount", () => {
  it("groups digits the language's way", () => {
    expect(formatCount(1234567, "en")).toBe("1,234,567");
    expect(formatCount(1234567, "fr").replace(/\s/gu, " ")).toBe("1 234 567");
  });
});

import { describe, expect, it } from "vitest";
import { paletteScore, rankEntries, stepHighlight } from "./score";

const LABELS = [
  "Overview",
  "Smart Clean",
  "Duplicates",
  "Applications",
  "Disk Map",
  "Startup",
  "Maintenance",
  "Tweaks",
  "Privacy",
  "Permissions",
  "Settings",
];

describe("paletteScore", () => {
  it.each([
    ["clean", "Smart Clean", 1994],
    ["st", "Startup", 2500],
    ["st", "Smart Clean", 2],
    ["  CLEAN ", "Smart Clean", 1994],
    ["xyz", "Startup", null],
    ["ings", "Settings", 1996],
  ])("%j in %j scores %j", (q, label, score) => {
    expect(paletteScore(q, label)).toBe(score);
  });
});

describe("rankEntries", () => {
  it("keeps only Smart Clean for clean", () => {
    expect(rankEntries(LABELS, "clean", (l) => l)).toEqual(["Smart Clean"]);
  });
  it("puts Startup first for st, then Smart Clean and Settings in palette order", () => {
    expect(rankEntries(LABELS, "st", (l) => l)).toEqual(["Startup", "Smart Clean", "Settings"]);
  });
  it("keeps every entry in order for an empty query", () => {
    expect(rankEntries(LABELS, "  ", (l) => l)).toEqual(LABELS);
  });
  it("matches in French labels too", () => {
    expect(rankEntries(["Aperçu", "Nettoyage", "Réglages"], "ç", (l) => l)).toEqual(["Aperçu"]);
  });
});

describe("stepHighlight", () => {
  it("wraps around", () => {
    expect(stepHighlight(0, 3, -1)).toBe(2);
    expect(stepHighlight(2, 3, 1)).toBe(0);
    expect(stepHighlight(0, 0, 1)).toBe(0);
  });
});

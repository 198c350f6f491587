import { describe, expect, it } from "vitest";
import { hoverCardPosition, tileColours, tileContent } from "./tileLook";

describe("tileContent", () => {
  it.each([
    // w, h, isDir, count → text, icon, count
    [61, 40, true, 5, false, false, false],
    [62, 30, false, 0, true, false, false],
    [100, 60, true, 12, true, true, false],
    [92, 54, false, 0, true, true, false],
    [120, 74, true, 12, true, true, true],
    [120, 74, true, 0, true, true, false],
    [120, 74, false, 0, true, true, false],
    [300, 73, true, 3, true, true, false],
  ])("%ix%i dir=%s count=%i", (w, h, isDir, n, text, icon, count) => {
    expect(tileContent(w, h, isDir, n)).toEqual({ text, icon, count });
  });
});

describe("tileColours", () => {
  it("paints the largest in primary and the second in the second accent", () => {
    expect(tileColours(0, 1).background).toContain("--primary) 17%");
    expect(tileColours(0, 1).border).toContain("--primary) 26%");
    expect(tileColours(1, 0.8).background).toContain("--accent2) 15%");
    expect(tileColours(1, 0.8).size).toContain("--accent2) 78%");
  });

  it.each([
    [1, 9, 12],
    [0, 3, 6],
    [0.5, 6, 9],
  ])("others: t=%f gives %i%% foreground, border %i%%", (t, bg, border) => {
    const c = tileColours(4, t);
    expect(c.background).toContain(`--foreground) ${bg}%`);
    expect(c.border).toContain(`--foreground) ${border}%`);
    expect(c.size).toBe("var(--muted-foreground)");
  });
});

describe("hoverCardPosition", () => {
  it.each([
    [10, 10, 800, 500, 24, 24],
    [700, 480, 800, 500, 508, 422],
    [100, 100, 200, 60, 0, 0],
  ])("pointer %i,%i in %ix%i", (x, y, w, h, left, top) => {
    expect(hoverCardPosition(x, y, w, h)).toEqual({ left, top });
  });
});

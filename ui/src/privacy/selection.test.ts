import { describe, expect, it } from "vitest";
import { BROWSERS } from "./fixtures";
import {
  availableItems,
  browserIcon,
  canClean,
  keepAvailable,
  pathsToMove,
  selectedBytes,
  selectionValid,
  toggleKey,
} from "./selection";
import type { BrowserPrivacy } from "./types";

const avail = availableItems(BROWSERS);

describe("privacy selection", () => {
  it("offers only the items of browsers that are not running", () => {
    expect([...avail.keys()]).toEqual(["chrome:cache", "chrome:history", "firefox:cookies"]);
  });

  it("Chrome's cache and Firefox's cookies: both items' paths in tick order, their bytes summed", () => {
    const sel = toggleKey(toggleKey(new Set(), "firefox:cookies"), "chrome:cache");
    expect(pathsToMove(sel, avail)).toEqual(["/h/ff/p/cookies.sqlite", "/h/chrome/Default/Cache", "/h/chrome/GrShaderCache"]);
    expect(selectedBytes(sel, avail)).toBe(5040);
    expect(canClean(sel, avail, false)).toBe(true);
    expect(canClean(sel, avail, true)).toBe(false);
  });

  it("a key of a running browser makes the selection invalid and counts nothing", () => {
    const sel = new Set(["chrome:history", "brave:cache"]);
    expect(selectionValid(sel, avail)).toBe(false);
    expect(selectedBytes(sel, avail)).toBe(300);
    expect(canClean(sel, avail, false)).toBe(false);
  });

  it("nothing selected, or only empty items: Clean stays off", () => {
    expect(canClean(new Set(), avail, false)).toBe(false);
    const empty = availableItems([{ id: "edge", name: "Edge", running: false, items: [{ id: "cache", label: "Cache", sizeBytes: 0, paths: ["/x"] }] }]);
    expect(canClean(new Set(["edge:cache"]), empty, false)).toBe(false);
  });

  it("with every browser running nothing can be chosen", () => {
    const allRunning: BrowserPrivacy[] = BROWSERS.map((b) => ({ ...b, running: true }));
    expect(availableItems(allRunning).size).toBe(0);
  });

  it("a browser that starts running loses its ticks on the next load; gone items drop out", () => {
    const sel = new Set(["chrome:cache", "firefox:cookies", "chrome:history"]);
    const next = BROWSERS.map((b) =>
      b.id === "firefox" ? { ...b, running: true } : b.id === "chrome" ? { ...b, items: b.items.slice(0, 1) } : b,
    );
    expect([...keepAvailable(sel, next)]).toEqual(["chrome:cache"]);
  });

  it("toggling twice gives the key back", () => {
    expect(toggleKey(toggleKey(new Set(["a"]), "b"), "b")).toEqual(new Set(["a"]));
  });

  it.each([
    ["chrome", "chrome"],
    ["arc", "compass"],
    ["safari", "compass"],
    ["firefox", "flame"],
    ["brave", "globe"],
    ["firefox-snap", "flame"],
    ["chrome-flatpak", "chrome"],
    ["desktop", "globe"],
  ])("%s shows the %s icon", (id, icon) => {
    expect(browserIcon(id)).toBe(icon);
  });
});

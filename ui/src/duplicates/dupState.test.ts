import { describe, expect, it } from "vitest";
import { dupReducer, initialDupState, keptInPage, type DupAction, type DupState } from "./dupState";
import { MB, dup, group, scan } from "./fixtures";

const r = scan([group(10 * MB, [dup("/d/a.mov", 1), dup("/d/b.mov", 2), dup("/d/c.mov", 3)])]);
const run = (actions: DupAction[], from: DupState = initialDupState(null)) => actions.reduce(dupReducer, from);
const scanned = () => run([{ type: "scanStarted" }, { type: "scanDone", result: r }]);

describe("Duplicates state", () => {
  it("starts idle, or in results with the cached selection", () => {
    expect(initialDupState(null).status).toBe("idle");
    const cached = initialDupState({ result: r, selection: new Set(["/d/b.mov"]) });
    expect(cached.status).toBe("results");
    expect([...cached.selection]).toEqual(["/d/b.mov"]);
  });

  it("a fresh scan ticks nothing, even after copies were ticked", () => {
    const ticked = run([{ type: "toggle", path: "/d/b.mov" }, { type: "toggle", path: "/d/c.mov" }], scanned());
    expect(ticked.selection.size).toBe(2);
    expect(run([{ type: "scanStarted" }, { type: "scanDone", result: r }], ticked).selection.size).toBe(0);
  });

  it("a scan clears the last progress, the error and the error notice, but keeps a removal's Undo", () => {
    const before = run(
      [{ type: "opStarted" }, { type: "opMoved", count: 1 }, { type: "opEnded" }, { type: "opFailed", notice: "Unable to open Finder: x" }],
      scanned(),
    );
    const s = run([{ type: "scanStarted" }], before);
    expect(s).toMatchObject({ status: "scanning", progress: null, error: "", errorNotice: null, undoable: true });
    expect(run([{ type: "scanFailed", message: "no" }], s)).toMatchObject({ status: "error", error: "no" });
  });

  it("the page keeps results with their selection, forgets them when idle, and keeps them through a scan", () => {
    expect(keptInPage(initialDupState(null))).toBeNull();
    const ticked = run([{ type: "toggle", path: "/d/b.mov" }], scanned());
    expect(keptInPage(ticked)).toEqual({ result: r, selection: new Set(["/d/b.mov"]) });
    expect(keptInPage(run([{ type: "scanStarted" }], ticked))).toBeUndefined();
  });
});

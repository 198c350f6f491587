import { describe, expect, it } from "vitest";
import { file, folder, MiB } from "./fixtures";
import { initialLensState, keptInPage, lensReducer, type LensAction, type LensState } from "./spaceLensState";

const big = file("big.iso", 700 * MiB);
const docs = folder("Documents", [file("a.pdf", 80 * MiB)]);
const home = folder("ann", [big, docs], {}, "/home");
const run = (actions: LensAction[], from: LensState = initialLensState(null)) => actions.reduce(lensReducer, from);
const mapped = () => run([{ type: "scanStarted" }, { type: "scanDone", root: home, cancelled: false }]);

describe("Disk Map state", () => {
  it.each([
    { end: "a map", action: { type: "scanDone", root: home, cancelled: false }, status: "ready", error: "" },
    { end: "a map after a cancel", action: { type: "scanDone", root: home, cancelled: true }, status: "idle", error: "" },
    { end: "the cancel's answer", action: { type: "scanFailed", message: "Scan annulé" }, status: "idle", error: "" },
    { end: "a failure", action: { type: "scanFailed", message: "Permission denied" }, status: "error", error: "Permission denied" },
  ] satisfies { end: string; action: LensAction; status: string; error: string }[])(
    "a scan that ends with $end shows $status",
    ({ action, status, error }) => {
      expect(run([{ type: "scanStarted" }, action])).toMatchObject({ status, error });
    },
  );

  it("a new scan ends the last removal's Undo, its error and what was chosen, and counts progress from zero", () => {
    const p = { category: "/home/ann", itemsScanned: 3, bytes: 9, done: false };
    const before = run(
      [
        { type: "select", node: big },
        { type: "opStarted" },
        { type: "opMoved", count: 1 },
        { type: "childRemoved", node: big, folder: home, moved: 1 },
        { type: "opEnded" },
        { type: "select", node: docs },
        { type: "opFailed", notice: "Unable to reveal" },
      ],
      mapped(),
    );
    const scanning = run([{ type: "scanStarted" }, { type: "progress", payload: p }, { type: "progress", payload: p }], before);
    expect(scanning).toMatchObject({
      status: "scanning",
      progress: { last: p, count: 2 },
      selected: null,
      undoable: false,
      undoFolder: null,
      errorNotice: null,
    });
    expect(run([{ type: "scanStarted" }], scanning).progress).toEqual({ last: null, count: 0 });
  });

  it("drilling in and back up shows each folder with nothing chosen", () => {
    const inside = run([{ type: "select", node: docs }, { type: "loading" }, { type: "opened", node: docs }], mapped());
    expect(inside).toMatchObject({ stack: [home, docs], selected: null, loading: false });
    expect(run([{ type: "select", node: docs.children[0] ?? null }, { type: "wentTo", index: 0 }], inside)).toMatchObject({
      stack: [home],
      selected: null,
    });
  });

  it("an item moved to the Trash can be put back only when it actually moved", () => {
    const remove = (moved: number) =>
      run(
        [
          { type: "select", node: big },
          { type: "opStarted" },
          { type: "opMoved", count: moved },
          { type: "childRemoved", node: big, folder: home, moved },
          { type: "opEnded" },
        ],
        mapped(),
      );
    expect(remove(1)).toMatchObject({ undoable: true, undoFolder: home, selected: null, version: 1 });
    expect(remove(0)).toMatchObject({ undoable: false, undoFolder: null });
    expect(run([{ type: "undoEnded" }], remove(1))).toMatchObject({ undoable: false, undoFolder: null });
  });

  it("the page keeps the map with its chosen tile, forgets it when idle, and keeps it through a scan", () => {
    expect(keptInPage(initialLensState(null))).toBeNull();
    const chosen = run([{ type: "select", node: big }], mapped());
    expect(keptInPage(chosen)).toEqual({ stack: [home], selected: big });
    expect(initialLensState({ stack: [home], selected: big })).toMatchObject({ status: "ready", selected: big });
    expect(keptInPage(run([{ type: "scanStarted" }], chosen))).toBeUndefined();
  });
});

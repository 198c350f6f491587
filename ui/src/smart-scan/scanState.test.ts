import { describe, expect, it } from "vitest";
import { category, item, result } from "./fixtures";
import { initialState, scanReducer, type ScanAction, type ScanState } from "./scanState";

const caches = category("system-caches", "cleanable", [item("/c/a", 300), item("/c/b", 200)]);
const xcode = category("xcode-large", "list-only", [item("/x/a", 1000)]);
const trash = category("trash", "trash", [item("/t/a", 50)]);
const r = result(caches, xcode, trash);

const run = (actions: ScanAction[], from: ScanState = initialState(null)) => actions.reduce(scanReducer, from);
const scanned = () => run([{ type: "scanStarted" }, { type: "scanDone", result: r }]);

describe("Smart Clean state", () => {
  it("starts idle, or in results when the cache holds some", () => {
    expect(initialState(null).status).toBe("idle");
    const cached = scanned().results;
    expect(initialState(cached).status).toBe("results");
    expect(initialState(cached).results).toBe(cached);
  });

  it("counts progress events only while scanning, and a new scan starts from zero", () => {
    const p = { category: "system-caches", itemsScanned: 1, bytes: 9, done: false };
    const s = run([{ type: "scanStarted" }, { type: "progress", payload: p }, { type: "progress", payload: p }]);
    expect(s.events).toBe(2);
    expect(run([{ type: "scanDone", result: r }, { type: "progress", payload: p }], s).events).toBe(2);
    expect(run([{ type: "scanStarted" }], s).events).toBe(0);
  });

  it("takes a result: cleanable pre-selected, the Trash size from its category, collapsed", () => {
    const res = scanned().results!;
    expect([...res.selection].sort()).toEqual(["/c/a", "/c/b"]);
    expect(res.trashSize).toBe(50);
    expect(res.expandedId).toBeNull();
    expect(res.cleaned).toBe(false);
  });

  it("expands a category, and the same one again collapses it", () => {
    const once = run([{ type: "expand", id: "xcode-large" }], scanned());
    expect(once.results?.expandedId).toBe("xcode-large");
    expect(run([{ type: "expand", id: "xcode-large" }], once).results?.expandedId).toBeNull();
  });

  it("ignores toggles after the selection was cleaned", () => {
    const cleaned = run([{ type: "cleaned", bytes: 500, ids: ["system-caches"] }], scanned());
    const after = run([{ type: "toggle", id: "system-caches" }], cleaned);
    expect(after.results?.selection.size).toBe(2);
    expect([...(after.results?.cleanedIds ?? [])]).toEqual(["system-caches"]);
  });

  it("after a put-back the clean is undone and the same selection can be cleaned again", () => {
    const back = run([{ type: "cleaned", bytes: 500, ids: ["system-caches"] }, { type: "putBack" }], scanned()).results!;
    expect(back.cleaned).toBe(false);
    expect(back.cleanedIds.size).toBe(0);
    expect([...back.selection].sort()).toEqual(["/c/a", "/c/b"]);
  });

  it("a removal closes the dialog and clears the last error; a failure keeps the selection", () => {
    const s = run([
      { type: "dialog", dialog: "clean" },
      { type: "opStarted" },
      { type: "opFailed", notice: "Deletion failed: x" },
      { type: "opEnded" },
    ], scanned());
    expect(s.dialog).toBe("none");
    expect(s.busy).toBe(false);
    expect(s.errorNotice).toBe("Deletion failed: x");
    expect(s.results?.selection.size).toBe(2);
    expect(run([{ type: "opStarted" }], s).errorNotice).toBeNull();
  });

  it("emptying marks the Trash emptied with the size read afterwards", () => {
    const s = run([{ type: "emptied", trashSize: 0 }], scanned());
    expect(s.results?.emptied).toBe(true);
    expect(s.results?.trashSize).toBe(0);
  });
});

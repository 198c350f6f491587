import { describe, expect, it } from "vitest";
import { NO_REMOVAL, removalReducer, type RemovalAction, type RemovalState } from "./removal";

const run = (actions: RemovalAction[], from: RemovalState = NO_REMOVAL) => actions.reduce(removalReducer, from);

describe("a removal", () => {
  it("is busy while it runs and offers Undo only when something moved", () => {
    const running = run([{ type: "opStarted" }]);
    expect(running.busy).toBe(true);
    expect(run([{ type: "opMoved", count: 2 }, { type: "opEnded" }], running)).toEqual({ busy: false, undoable: true, errorNotice: null });
    expect(run([{ type: "opMoved", count: 0 }, { type: "opEnded" }], running).undoable).toBe(false);
  });

  it("keeps a failure's notice until the next removal starts", () => {
    const failed = run([{ type: "opStarted" }, { type: "opFailed", notice: "Deletion failed: x" }, { type: "opEnded" }]);
    expect(failed).toEqual({ busy: false, undoable: false, errorNotice: "Deletion failed: x" });
    expect(run([{ type: "opStarted" }], failed).errorNotice).toBeNull();
  });

  it("ends the last removal's Undo when another starts or the Undo was used", () => {
    const moved = run([{ type: "opStarted" }, { type: "opMoved", count: 1 }, { type: "opEnded" }]);
    expect(run([{ type: "opStarted" }], moved).undoable).toBe(false);
    expect(run([{ type: "undoEnded" }], moved).undoable).toBe(false);
  });

  it("keeps the other fields of a view's own state", () => {
    const own = { ...NO_REMOVAL, dialog: "clean" };
    expect(removalReducer(own, { type: "opStarted" }).dialog).toBe("clean");
  });
});

import { describe, expect, it } from "vitest";
import { BROWSERS } from "./fixtures";
import { INITIAL_PRIVACY, privacyReducer, type PrivacyAction, type PrivacyState } from "./privacyState";

const run = (actions: PrivacyAction[], from: PrivacyState = INITIAL_PRIVACY) => actions.reduce(privacyReducer, from);
const listed = () => run([{ type: "loaded", browsers: BROWSERS }]);

describe("Privacy state", () => {
  it.each([
    { quiet: false, status: "loading" },
    { quiet: true, status: "ready" },
  ])("a load (quiet: $quiet) shows $status and clears the last error notice", ({ quiet, status }) => {
    const failed = run([{ type: "opFailed", notice: "Cleaning failed: x" }], listed());
    expect(run([{ type: "loadStarted", quiet }], failed)).toMatchObject({ status, errorNotice: null });
  });

  it("a load keeps only the ticked items still there for browsers that are not running", () => {
    const ticked = run([{ type: "toggle", key: "chrome:cache" }, { type: "toggle", key: "firefox:cookies" }], listed());
    const firefoxRunning = BROWSERS.map((b) => (b.id === "firefox" ? { ...b, running: true } : b));
    expect([...run([{ type: "loaded", browsers: firefoxRunning }], ticked).selection]).toEqual(["chrome:cache"]);
  });

  it("a refresh that fails shows the error screen even though it was quiet", () => {
    const s = run([{ type: "loadStarted", quiet: true }, { type: "loadFailed", message: "no access" }], listed());
    expect(s).toMatchObject({ status: "error", loadError: "no access" });
  });

  it("after a clean the selection is empty, the list read again and the Undo offered", () => {
    const s = run(
      [
        { type: "toggle", key: "chrome:history" },
        { type: "confirm", open: false },
        { type: "opStarted" },
        { type: "opMoved", count: 1 },
        { type: "cleaned" },
        { type: "loadStarted", quiet: true },
        { type: "loaded", browsers: BROWSERS },
        { type: "opEnded" },
      ],
      listed(),
    );
    expect(s).toMatchObject({ status: "ready", busy: false, undoable: true, confirmOpen: false });
    expect(s.selection.size).toBe(0);
  });
});

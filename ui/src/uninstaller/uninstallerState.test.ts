import { describe, expect, it } from "vitest";
import { app, residue } from "./fixtures";
import type { SortOrder } from "./types";
import { INITIAL_UNINSTALLER, uninstallerReducer, type UninstallerAction, type UninstallerState } from "./uninstallerState";

// By size: Cobalt, Amber, Birch; by name: Amber, Birch, Cobalt.
const amber = app("Amber", 200);
const birch = app("Birch", 100);
const cobalt = app("Cobalt", 300);
const deb = app("Dune", 50, { kind: "deb", package: "dune" });
const prefs = residue("/h/.config/amber", 10, "Preferences");
const byName = residue("/h/.local/share/Amber", 20, "Application Support", "name");

const run = (actions: UninstallerAction[], from: UninstallerState = INITIAL_UNINSTALLER) =>
  actions.reduce(uninstallerReducer, from);
const listed = () => run([{ type: "listed", apps: [amber, birch, cobalt, deb] }]);

describe("Applications state", () => {
  it("takes the leftovers only for the application open now, ticking those matched by bundle id", () => {
    const s = run(
      [
        { type: "opened", app: birch },
        { type: "opened", app: amber },
        { type: "residuesFound", ref: birch.path, residues: [residue("/h/birch", 5, "Caches")] },
        { type: "residuesFound", ref: amber.path, residues: [prefs, byName] },
        { type: "closed" },
        { type: "residuesFailed", ref: amber.path, message: "late" },
      ],
      listed(),
    );
    expect(s.residues).toEqual([prefs, byName]);
    expect([...s.ticks]).toEqual([prefs.path]);
    expect(s).toMatchObject({ openPath: null, returnTo: amber.path, residueStatus: "ready", residueError: "" });
  });

  it("previews what a package's removal takes along; anything else has nothing to ask", () => {
    expect(run([{ type: "opened", app: deb }], listed()).previewStatus).toBe("loading");
    expect(run([{ type: "opened", app: amber }], listed()).previewStatus).toBe("ready");
    const failed = run([{ type: "opened", app: deb }, { type: "previewFailed", ref: deb.path, message: "no PackageKit" }], listed());
    expect(failed).toMatchObject({ previewStatus: "error", previewError: "no PackageKit" });
  });

  it("opening another application clears the last one's leftovers and the detail's error", () => {
    const s = run(
      [
        { type: "opened", app: amber },
        { type: "residuesFound", ref: amber.path, residues: [prefs] },
        { type: "opFailed", notice: "Uninstall failed: x" },
        { type: "closed" },
        { type: "opened", app: birch },
      ],
      listed(),
    );
    expect(s).toMatchObject({ openPath: birch.path, residues: [], residueStatus: "loading", errorNotice: null });
    expect(s.ticks.size).toBe(0);
  });

  it.each([
    { order: "size", gone: amber, focus: birch.path },
    { order: "size", gone: deb, focus: birch.path },
    { order: "name", gone: birch, focus: cobalt.path },
    { order: "name", gone: deb, focus: cobalt.path },
  ] satisfies { order: SortOrder; gone: typeof amber; focus: string }[])(
    "an uninstall in $order order of $gone.name closes the detail and focuses the row in its place",
    ({ order, gone, focus }) => {
      const s = run(
        [
          { type: "order", order },
          { type: "opened", app: gone },
          { type: "confirm", open: true },
          { type: "opStarted" },
          { type: "opMoved", count: 1 },
          { type: "uninstalled", ref: gone.path, locale: "en" },
          { type: "opEnded" },
        ],
        listed(),
      );
      expect(s).toMatchObject({ openPath: null, returnTo: focus, confirming: false, undoable: true, busy: false });
      expect(s.apps.map((a) => a.name)).not.toContain(gone.name);
    },
  );

  it("the Undo action's error stays on the list until the next uninstall starts", () => {
    const s = run([{ type: "undoEnded" }, { type: "undoFailed", message: "Could not put back" }], listed());
    expect(s.undoError).toBe("Could not put back");
    expect(run([{ type: "opStarted" }], s).undoError).toBeNull();
  });
});

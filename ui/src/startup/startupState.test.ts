import { describe, expect, it } from "vitest";
import { item } from "./fixtures";
import { INITIAL_STARTUP, startupReducer, type StartupAction, type StartupState } from "./startupState";

const agent = item("agent:sync.plist");
const login = item("login:Notes");
const run = (actions: StartupAction[], from: StartupState = INITIAL_STARTUP) => actions.reduce(startupReducer, from);
const listed = () => run([{ type: "listed", items: [login, agent] }]);
const switching = () => run([{ type: "switchStarted", item: agent }], listed());

describe("Startup state", () => {
  it("a switch shows the wanted state at once on a busy row, and drops the row's last error", () => {
    const failed = run([{ type: "switchStarted", item: agent }, { type: "switchFailed", item: agent, message: "no" }], listed());
    const s = run([{ type: "switchStarted", item: agent }], failed);
    expect(s.items[1]?.enabled).toBe(false);
    expect(s.busyIds.has(agent.id)).toBe(true);
    expect(s.rowErrors.size).toBe(0);
  });

  it.each([
    {
      outcome: "the system's answer",
      actions: [{ type: "switched", id: agent.id, item: { ...agent, enabled: false, detail: "/usr/bin/sync" } }],
      enabled: false,
      error: undefined,
    },
    {
      outcome: "a failure",
      actions: [{ type: "switchFailed", item: agent, message: "Operation not permitted" }],
      enabled: true,
      error: "Operation not permitted",
    },
  ] satisfies { outcome: string; actions: StartupAction[]; enabled: boolean; error: string | undefined }[])(
    "after $outcome the row shows enabled: $enabled and is no longer busy",
    ({ actions, enabled, error }) => {
      const s = run([...actions, { type: "rowBusy", id: agent.id, busy: false }], switching());
      expect(s.items.map((i) => i.id)).toEqual([login.id, agent.id]);
      expect(s.items[1]?.enabled).toBe(enabled);
      expect(s.rowErrors.get(agent.id)).toBe(error);
      expect(s.busyIds.size).toBe(0);
    },
  );

  it("a file moved to the Trash drops its row and offers Undo; listed again, it shows back", () => {
    const s = run(
      [
        { type: "rowBusy", id: agent.id, busy: true },
        { type: "opStarted" },
        { type: "opMoved", count: 1 },
        { type: "trashed", id: agent.id },
        { type: "opEnded" },
        { type: "rowBusy", id: agent.id, busy: false },
      ],
      listed(),
    );
    expect(s).toMatchObject({ items: [login], undoable: true, busy: false });
    expect(run([{ type: "undoEnded" }, { type: "listed", items: [login, agent] }], s)).toMatchObject({ items: [login, agent], undoable: false });
  });
});

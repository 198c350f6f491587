// A tiny record for the view's tests: "login:" ids are login items, any other a launch agent.
import type { StartupItem } from "./types";

export function item(id: string, extra: Partial<StartupItem> = {}): StartupItem {
  const login = id.startsWith("login:");
  return {
    id,
    name: id.slice(id.indexOf(":") + 1),
    kind: login ? "login-item" : "launch-agent",
    path: "",
    enabled: true,
    detail: null,
    displayName: "",
    appPath: null,
    ...extra,
  };
}

// The record the Startup view reads, as the back end sends it.

export interface StartupItem {
  id: string;
  name: string;
  kind: "launch-agent" | "login-item" | string;
  path: string;
  enabled: boolean;
  detail: string | null;
  displayName: string;
  appPath: string | null;
}

// The records of the back end that only this view reads, with the keys it writes.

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

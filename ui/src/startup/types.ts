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
  // Linux only: where the entry comes from and what the desktop limits it to.
  /** The entry or unit is the system's (a user copy may override it). */
  system?: boolean;
  /** The user's own file, which may go to the Trash. */
  removable?: boolean;
  onlyShowIn?: string[];
  notShowIn?: string[];
  /** The Flatpak app that made the entry. */
  flatpak?: string | null;
}

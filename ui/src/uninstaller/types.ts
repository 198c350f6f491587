// The records of the back end that only this view reads, with the keys it writes.

export interface AppEntry {
  name: string;
  bundleId: string;
  path: string;
  pathUri?: string; // the exact path where `path` is lossy: what goes back (shell/pathRef)
  sizeBytes: number;
  bundleBytes: number;
  footprintBytes: number;
  steamAppId: string | null;
  version: string | null;
  isSystem: boolean;
  location: "system" | "user" | string;
  /** Linux only: how the application was installed ("deb", "flatpak-user", "appimage", ...). */
  kind?: string;
  /** Linux only: the name its package system knows it by, when one does. */
  package?: string | null;
}

export interface Residue {
  path: string;
  pathUri?: string; // as for AppEntry
  name: string;
  sizeBytes: number;
  matchType: "bundle-id" | "name" | string;
  container: string;
}

export type SortOrder = "size" | "name";

/** What removing a package-managed Linux application takes along, before the system asks. */
export interface RemovalPreview {
  kind: string;
  target: string;
  packages: string[];
  needsAuthorisation: boolean;
}

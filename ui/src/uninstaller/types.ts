// The records of the back end that only this view reads, with the keys it writes.

export interface AppEntry {
  name: string;
  bundleId: string;
  path: string;
  sizeBytes: number;
  bundleBytes: number;
  footprintBytes: number;
  steamAppId: string | null;
  version: string | null;
  isSystem: boolean;
  location: "system" | "user" | string;
  // The Linux profile's own keys; absent in the macOS profile.
  kind?: AppKind | (string & {});
  package?: string | null;
  desktopFile?: string | null;
  matchKeys?: LinuxMatchKeys;
}

// How an application came onto a Linux desktop.
export type AppKind = "deb" | "flatpak-user" | "flatpak-system" | "snap" | "appimage" | "user" | "local";

// What a Linux application's own files are named after (each null when its entry lacks it).
export interface LinuxMatchKeys {
  desktopStem: string | null;
  flatpakId: string | null;
  execName: string | null;
  wmClass: string | null;
  snapName: string | null;
}

export interface Residue {
  path: string;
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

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
}

export interface Residue {
  path: string;
  name: string;
  sizeBytes: number;
  matchType: "bundle-id" | "name" | string;
  container: string;
}

// The records of the back end that only this view reads, with the keys it writes.

export type ScanKind = "cleanable" | "list-only" | "trash";

export interface ScanItem {
  path: string;
  name: string;
  bytes: number;
  ageDays: number | null;
  /** The exact path, where `path` is lossy; see shell/pathRef. */
  pathUri?: string;
}

export interface ScanCategoryResult {
  id: string;
  label: string;
  description: string;
  totalBytes: number;
  itemCount: number;
  kind: ScanKind | string;
  preselectable: boolean;
  items: ScanItem[];
  accessDenied: boolean;
}

export interface ScanResult {
  categories: ScanCategoryResult[];
  fullDiskAccess: boolean;
}

// The duplicate finder's records, with the keys `scan_duplicates` and "dup://progress" carry.
// Sizes are logical lengths in bytes; times whole seconds since 1970.

export interface DupFile {
  path: string;
  name: string;
  modifiedSecs: number | null;
}

export interface DuplicateGroup {
  hash: string;
  /** The length of one copy. */
  sizeBytes: number;
  files: DupFile[];
}

export interface DuplicateScan {
  groups: DuplicateGroup[];
  totalWastedBytes: number;
}

export interface DupProgress {
  phase: "walking" | "hashing" | string;
  current: string;
  done: number;
  total: number;
}

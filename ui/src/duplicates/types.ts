// The records of the back end that only this view reads, with the keys it writes.

export interface DupFile {
  path: string;
  name: string;
  modifiedSecs: number | null;
  /** The exact path, where `path` is lossy; see shell/pathRef. */
  pathUri?: string;
}

export interface DuplicateGroup {
  hash: string;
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

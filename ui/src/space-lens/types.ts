// The records of the back end that only this view reads, with the keys it writes.

export interface LensNode {
  name: string;
  path: string;
  sizeBytes: number;
  isDir: boolean;
  childrenCount: number;
  children: LensNode[];
  /** The exact path, where `path` is lossy; see shell/pathRef. */
  pathUri?: string;
}

// The disk map's record, with the keys `scan_disk_usage` writes. Sizes are allocated bytes.

export interface LensNode {
  name: string;
  path: string;
  sizeBytes: number;
  isDir: boolean;
  childrenCount: number;
  children: LensNode[];
}

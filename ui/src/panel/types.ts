// The records of the back end that only this view reads, with the keys it writes.

export interface CategorySize {
  key: string;
  bytes: number;
}

export interface DiskBreakdown {
  totalBytes: number;
  availableBytes: number;
  usedBytes: number;
  categories: CategorySize[];
  othersBytes: number;
  computedAtSecs: number | null;
}

// The records of the back end that several views or the frame read, with the keys it writes.
// Sizes are bytes, times whole seconds since 1970 (keys ending in "Secs"). A record that only
// one view reads lives in that view's folder.

export interface ScanProgress {
  category: string;
  itemsScanned: number;
  bytes: number;
  done: boolean;
}

export interface CleanedStats {
  totalBytes: number;
  totalItems: number;
  sinceEpochSecs: number | null;
}

/** What restore_last_trashed put back from the latest batch moved to the Trash. */
export interface PutBackReport {
  restored: string[];
  notRestored: { path: string; reason: string }[];
  restoredBytes: number;
  /** Items of a batch too large to record whole: moved to the Trash, never recorded, so they stay there. */
  unrecorded?: number;
}

export interface Diagnostics {
  appVersion: string;
  os: string;
  kernel: string;
  arch: string;
  platform?: string; // "macos" or "linux": the profile whose places the features use
}

export interface VolumeStat {
  name: string;
  mountPoint: string;
  totalBytes: number;
  availableBytes: number;
  usedBytes: number;
  isPrimary: boolean;
}

export interface MemoryStat {
  usedBytes: number;
  totalBytes: number;
  pressure: number;
}

export interface CpuStat {
  usagePercent: number;
  coreCount: number;
  brand: string;
  temperatureC: number | null;
}

export interface BatteryStat {
  chargePercent: number;
  state: "unknown" | "charging" | "discharging" | "empty" | "full" | string;
  cycleCount: number | null;
  healthPercent: number | null;
}

export interface SystemStats {
  volumes: VolumeStat[];
  memory: MemoryStat;
  cpu: CpuStat;
  battery: BatteryStat | null;
  uptimeSecs: number;
}

/** What "plugin:updater|check" answers when an update exists. */
export interface UpdateHandle {
  version: string;
  [key: string]: unknown;
}

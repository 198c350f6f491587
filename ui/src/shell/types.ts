// The records the back end returns, with the keys it writes. Sizes are bytes, times whole
// seconds since 1970 (keys ending in "Secs").

export type ScanKind = "cleanable" | "list-only" | "trash";

export interface ScanItem {
  path: string;
  name: string;
  bytes: number;
  ageDays: number | null;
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

export interface LensNode {
  name: string;
  path: string;
  sizeBytes: number;
  isDir: boolean;
  childrenCount: number;
  children: LensNode[];
}

export interface DupFile {
  path: string;
  name: string;
  modifiedSecs: number | null;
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

export interface StartupItem {
  id: string;
  name: string;
  kind: "launch-agent" | "login-item" | string;
  path: string;
  enabled: boolean;
  detail: string | null;
  displayName: string;
  appPath: string | null;
}

export interface TweakState {
  id: string;
  group: "screenshots" | "finder" | "dock" | "general" | string;
  enabled: boolean;
}

export interface PrivacyItem {
  id: "cache" | "history" | "cookies" | string;
  label: string;
  sizeBytes: number;
  paths: string[];
}

export interface BrowserPrivacy {
  id: string;
  name: string;
  running: boolean;
  items: PrivacyItem[];
}

export interface Permission {
  label: string;
  category: string;
  limited: boolean;
  system: boolean;
}

export interface AppPermissions {
  client: string;
  name: string;
  isPath: boolean;
  installed: boolean;
  permissions: Permission[];
}

export interface SimRuntime {
  identifier: string;
  name: string;
  sizeBytes: number;
  state: string;
  lastUsed: string | null;
  deletable: boolean;
}

export interface Diagnostics {
  appVersion: string;
  os: string;
  kernel: string;
  arch: string;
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

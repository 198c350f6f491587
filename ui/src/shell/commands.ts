// One typed wrapper per back-end command, sending exactly its argument keys. "Worded" commands
// (the five removals) throw the text of describeError; the others reject with the back end's
// value as it came. record_cleaned and cancel_disk_scan swallow their failures.
import { invoke } from "./bridge";
import { describeError } from "./describeError";
import { exclusionStore } from "./exclusions";
import type {
  AppEntry,
  AppPermissions,
  BrowserPrivacy,
  CleanedStats,
  Diagnostics,
  DiskBreakdown,
  DuplicateScan,
  LensNode,
  Residue,
  ScanResult,
  SimRuntime,
  StartupItem,
  SystemStats,
  TweakState,
  UpdateHandle,
} from "./types";
import type { ViewId } from "./views";

async function worded<T>(p: Promise<T>): Promise<T> {
  try {
    return await p;
  } catch (e) {
    throw describeError(e);
  }
}

export const getSystemStats = () => invoke<SystemStats>("get_system_stats");
export const getDiskBreakdown = () => invoke<DiskBreakdown>("get_disk_breakdown");
export const refreshDiskBreakdown = () => invoke<DiskBreakdown>("refresh_disk_breakdown");
export const openMain = (view: ViewId | null) => invoke<null>("open_main", { view });
export const listTweaks = () => invoke<TweakState[]>("list_tweaks");
export const setTweak = (id: string, enabled: boolean) => invoke<TweakState>("set_tweak", { id, enabled });
export const getCleanedStats = () => invoke<CleanedStats>("get_cleaned_stats");

/** Every caller ignores a failure here: the removal itself already succeeded. */
export async function recordCleaned(bytes: number, items: number): Promise<CleanedStats | null> {
  try {
    return await invoke<CleanedStats>("record_cleaned", { bytes, items });
  } catch {
    return null;
  }
}

export const runSmartScan = () => invoke<ScanResult>("run_smart_scan");
export const trashPaths = (paths: string[]) => worded(invoke<string[]>("trash_paths", { paths }));
export const getTrashSize = () => invoke<number>("get_trash_size");
export const emptyTrash = () => worded(invoke<null>("empty_trash"));
export const listApplications = () => invoke<AppEntry[]>("list_applications");
export const getAppIcon = (appPath: string) => invoke<string | null>("get_app_icon", { appPath });
export const getAppIconForClient = (client: string, isPath: boolean) =>
  invoke<string | null>("get_app_icon_for_client", { client, isPath });
export const findResidues = (bundleId: string, appName: string, appPath: string) =>
  invoke<Residue[]>("find_residues", { bundleId, appName, appPath });
export const uninstallApp = (appPath: string, residuePaths: string[]) =>
  worded(invoke<string[]>("uninstall_app", { appPath, residuePaths }));
/** `root` null scans the home folder. */
export const scanDiskUsage = (root: string | null) => invoke<LensNode>("scan_disk_usage", { root });

export async function cancelDiskScan(): Promise<void> {
  try {
    await invoke<null>("cancel_disk_scan");
  } catch {
    // Nothing to report: the scan ends on its own.
  }
}

export const trashLensPaths = (paths: string[]) => worded(invoke<string[]>("trash_lens_paths", { paths }));
export const revealInFinder = (path: string) => invoke<null>("reveal_in_finder", { path });
export const purgeRam = () => invoke<string>("purge_ram");
export const reclaimMemory = () => invoke<number>("reclaim_memory");
export const flushDns = () => invoke<string>("flush_dns");
export const reindexSpotlight = () => invoke<string>("reindex_spotlight");
export const listBrowserData = () => invoke<BrowserPrivacy[]>("list_browser_data");
/** Always the default root and size floor, with the stored exclusion list. */
export const scanDuplicates = (excludes: readonly string[] = exclusionStore.get()) =>
  invoke<DuplicateScan>("scan_duplicates", { root: null, minBytes: null, excludes: [...excludes] });
export const trashSelected = (paths: string[]) => worded(invoke<string[]>("trash_selected", { paths }));
export const listStartupItems = () => invoke<StartupItem[]>("list_startup_items");
export const setStartupEnabled = (id: string, enabled: boolean) =>
  invoke<StartupItem>("set_startup_enabled", { id, enabled });
export const getDiagnostics = () => invoke<Diagnostics>("get_diagnostics");
export const openExternal = (url: string) => invoke<null>("open_external", { url });
export const hasFullDiskAccess = () => invoke<boolean>("has_full_disk_access");
export const openFdaSettings = () => invoke<null>("open_fda_settings");
export const openSettingsPane = (pane: string) => invoke<null>("open_settings_pane", { pane });
export const listAppPermissions = () => invoke<AppPermissions[]>("list_app_permissions");
export const resetPermission = (category: string, client: string) =>
  invoke<null>("reset_permission", { category, client });
export const listSimRuntimes = () => invoke<SimRuntime[]>("list_sim_runtimes");
export const deleteSimRuntimes = (identifiers: string[]) =>
  invoke<string[]>("delete_sim_runtimes", { identifiers });

// The window shell's plug-ins, through the same bridge.
export const appVersion = () => invoke<string>("plugin:app|version");
export const autostartIsEnabled = () => invoke<boolean>("plugin:autostart|is_enabled");
export const autostartEnable = () => invoke<null>("plugin:autostart|enable");
export const autostartDisable = () => invoke<null>("plugin:autostart|disable");
export const updaterCheck = () => invoke<UpdateHandle | null>("plugin:updater|check");
export const processRestart = () => invoke<null>("plugin:process|restart");
export const processExit = (code = 0) => invoke<null>("plugin:process|exit", { code });
export const pickFolder = (title: string) =>
  invoke<string | null>("plugin:dialog|open", { directory: true, multiple: false, title });

// The wrappers of the back-end commands that several views or the frame call, each sending
// exactly its argument keys; a command that only one view calls lives in that view's `api.ts`.
// "Worded" commands (the removals) throw the text of describeError; the others reject with the
// back end's value as it came. record_cleaned swallows its failures.
import { invoke } from "./bridge";
import { describeError } from "./describeError";
import type { CleanedStats, Diagnostics, SystemStats, UpdateHandle } from "./types";

/** Passes a removal's rejection through the error wording. */
export async function worded<T>(p: Promise<T>): Promise<T> {
  try {
    return await p;
  } catch (e) {
    throw describeError(e);
  }
}

export const getSystemStats = () => invoke<SystemStats>("get_system_stats");
export const getCleanedStats = () => invoke<CleanedStats>("get_cleaned_stats");

/** Every caller ignores a failure here: the removal itself already succeeded. */
export async function recordCleaned(bytes: number, items: number): Promise<CleanedStats | null> {
  try {
    return await invoke<CleanedStats>("record_cleaned", { bytes, items });
  } catch {
    return null;
  }
}

export const trashPaths = (paths: string[]) => worded(invoke<string[]>("trash_paths", { paths }));
export const getTrashSize = () => invoke<number>("get_trash_size");
export const emptyTrash = () => worded(invoke<null>("empty_trash"));
export const getAppIcon = (appPath: string) => invoke<string | null>("get_app_icon", { appPath });
export const revealInFinder = (path: string) => invoke<null>("reveal_in_finder", { path });
export const purgeRam = () => invoke<string>("purge_ram");
export const flushDns = () => invoke<string>("flush_dns");
export const getDiagnostics = () => invoke<Diagnostics>("get_diagnostics");
export const openExternal = (url: string) => invoke<null>("open_external", { url });
export const hasFullDiskAccess = () => invoke<boolean>("has_full_disk_access");
export const openFdaSettings = () => invoke<null>("open_fda_settings");
export const openSettingsPane = (pane: string) => invoke<null>("open_settings_pane", { pane });

// The window shell's plug-ins, through the same bridge.
export const appVersion = () => invoke<string>("plugin:app|version");
export const updaterCheck = () => invoke<UpdateHandle | null>("plugin:updater|check");
export const processRestart = () => invoke<null>("plugin:process|restart");

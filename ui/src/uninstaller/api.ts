// The Applications view's commands. Only the uninstall goes through the error wording; the
// others reject with the back end's text as it came.
import { invoke } from "../shell/bridge";
import { describeError } from "../shell/describeError";
import type { AppEntry, Residue } from "./types";

export const listApplications = () => invoke<AppEntry[]>("list_applications");
export const getAppIcon = (appPath: string) => invoke<string | null>("get_app_icon", { appPath });
export const findResidues = (bundleId: string, appName: string, appPath: string) =>
  invoke<Residue[]>("find_residues", { bundleId, appName, appPath });

export async function uninstallApp(appPath: string, residuePaths: string[]): Promise<string[]> {
  try {
    return await invoke<string[]>("uninstall_app", { appPath, residuePaths });
  } catch (e) {
    throw describeError(e);
  }
}

// The commands only Applications calls.
import { invoke } from "../shell/bridge";
import { worded } from "../shell/commands";
import type { AppEntry, Residue } from "./types";

/** `locale` picks the Linux entries' translated names; the macOS profile is asked without it. */
export const listApplications = (locale?: string) =>
  invoke<AppEntry[]>("list_applications", locale === undefined ? undefined : { locale });
export const findResidues = (bundleId: string, appName: string, appPath: string) =>
  invoke<Residue[]>("find_residues", { bundleId, appName, appPath });
export const uninstallApp = (appPath: string, residuePaths: string[]) =>
  worded(invoke<string[]>("uninstall_app", { appPath, residuePaths }));

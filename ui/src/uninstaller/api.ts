// The commands only Applications calls.
import { invoke } from "../shell/bridge";
import { worded } from "../shell/commands";
import type { AppEntry, RemovalPreview, Residue } from "./types";

/** `locale` picks the Linux entries' translated names; the macOS profile is asked without it. */
export const listApplications = (locale?: string) =>
  invoke<AppEntry[]>("list_applications", locale === undefined ? undefined : { locale });
export const findResidues = (bundleId: string, appName: string, appPath: string) =>
  invoke<Residue[]>("find_residues", { bundleId, appName, appPath });
/** On Linux the application's kind says how it goes: to the Trash, or through its package system. */
export const uninstallApp = (app: AppEntry, residuePaths: string[]) =>
  worded(
    invoke<string[]>(
      "uninstall_app",
      app.kind
        ? { appPath: app.path, residuePaths, kind: app.kind, bundleId: app.bundleId, package: app.package ?? null }
        : { appPath: app.path, residuePaths },
    ),
  );
export const previewUninstall = (app: AppEntry) =>
  worded(
    invoke<RemovalPreview>("preview_uninstall", {
      appPath: app.path,
      kind: app.kind ?? "",
      bundleId: app.bundleId,
      package: app.package ?? null,
    }),
  );

// How an application goes: to the Trash with its leftovers, or (on Linux) through the package
// system that installed it, its leftovers then going to the Trash.
import type { AppEntry } from "./types";

/** The back end's answer when the administrator prompt was dismissed. */
export const CANCELLED = "Action annulée.";

const PACKAGE_KINDS = new Set(["deb", "flatpak-user", "flatpak-system", "snap"]);

/** A package system removes the program itself; the Trash only takes the leftovers. */
export function isPackageManaged(app: AppEntry): boolean {
  return app.kind !== undefined && PACKAGE_KINDS.has(app.kind);
}

/** The tool the removal is handed to, as the user knows it. */
export function removalTool(kind: string): string {
  if (kind === "deb") return "PackageKit";
  if (kind === "snap") return "snap";
  return "Flatpak";
}

/** True when the failure is the dismissed password prompt, worded or not. */
export function isCancelled(message: string): boolean {
  return message.trim() === CANCELLED;
}

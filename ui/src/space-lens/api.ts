// The commands only the Disk Map calls.
import { invoke } from "../shell/bridge";
import { worded } from "../shell/commands";
import type { LensNode } from "./types";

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

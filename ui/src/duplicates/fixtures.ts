// Small scan results for the tests.
import type { DupFile, DuplicateGroup, DuplicateScan } from "./types";

export const MB = 1_000_000;

export function dup(path: string, modifiedSecs: number | null = null): DupFile {
  return { path, name: path.slice(path.lastIndexOf("/") + 1), modifiedSecs };
}

export function group(sizeBytes: number, files: DupFile[], hash = `h${sizeBytes}`): DuplicateGroup {
  return { hash, sizeBytes, files };
}

export function scan(groups: DuplicateGroup[]): DuplicateScan {
  return { groups, totalWastedBytes: groups.reduce((s, g) => s + g.sizeBytes * (g.files.length - 1), 0) };
}

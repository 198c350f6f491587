// What a home's Trash holds, wherever this build keeps it: the freedesktop Trash
// (~/.local/share/Trash/files, with its .trashinfo records) or a ~/.Trash folder.
import { existsSync, readdirSync } from "node:fs";
import { join } from "node:path";

export function trashFolders(home: string): string[] {
  return [join(home, ".local/share/Trash/files"), join(home, ".Trash")].filter((d) => existsSync(d));
}

/** Names of the items in the Trash (a taken name gets a fresh one there, so compare prefixes). */
export function trashedNames(home: string): string[] {
  return trashFolders(home).flatMap((d) => readdirSync(d));
}

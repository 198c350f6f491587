// Where a moved item ended up: the program's Trash on this system is either the home's .Trash
// folder or the freedesktop Trash (~/.local/share/Trash/files); both are accepted.
import { existsSync, readdirSync } from "node:fs";
import { basename, join } from "node:path";

export const TRASH_FOLDERS = [".Trash", ".local/share/Trash/files"];

/** Names in every Trash folder of the home. */
export function trashNames(home: string): string[] {
  return TRASH_FOLDERS.flatMap((f) => {
    const dir = join(home, f);
    return existsSync(dir) ? readdirSync(dir) : [];
  });
}

/** True when something named like `path` lies in one of the home's Trash folders. */
export function inTrash(home: string, path: string): boolean {
  const name = basename(path);
  const names = trashNames(home);
  // A taken name gets a fresh one; those keep the original name as their start.
  return names.some((n) => n === name || n.startsWith(`${name.replace(/\.[^.]*$/u, "")}`));
}

// The duplicate scan's excluded folders, kept under "vornix.dup.excludes" as a JSON array of
// absolute paths, read once at page load. Both editors (this view's and Settings') and the scan
// share the one store, so they always see the same list.
import { STORAGE_KEYS, readStored, writeStored } from "../storage";

/** A JSON array of strings; non-string members are dropped, anything else reads as empty. */
export function parseExcludes(raw: string | null): string[] {
  if (raw === null) return [];
  try {
    const v: unknown = JSON.parse(raw);
    return Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : [];
  } catch {
    return [];
  }
}

/** Appends a path unless it is empty or already listed. */
export function withAdded(list: readonly string[], path: string): readonly string[] {
  return path === "" || list.includes(path) ? list : [...list, path];
}

/** Drops every entry equal to `path`. */
export function withRemoved(list: readonly string[], path: string): readonly string[] {
  return list.filter((p) => p !== path);
}

/** The last component of a path, or the whole path when it has none ("/"). */
export function chipLabel(path: string): string {
  const parts = path.split("/").filter((s) => s !== "");
  return parts[parts.length - 1] ?? path;
}

type Listener = (list: readonly string[]) => void;

let list: readonly string[] = parseExcludes(readStored(STORAGE_KEYS.dupExcludes));
const listeners = new Set<Listener>();

function set(next: readonly string[]): void {
  if (next === list) return;
  list = next;
  writeStored(STORAGE_KEYS.dupExcludes, JSON.stringify(next));
  for (const l of listeners) l(list);
}

export const exclusionStore = {
  get(): readonly string[] {
    return list;
  },
  add(path: string): void {
    set(withAdded(list, path));
  },
  remove(path: string): void {
    set(withRemoved(list, path));
  },
  subscribe(l: Listener): () => void {
    listeners.add(l);
    return () => listeners.delete(l);
  },
};

// The duplicate scan's excluded folders, kept under "vornix.dup.excludes" as a JSON array of
// absolute paths. Non-string members are dropped on reading; anything unreadable is empty.
import { STORAGE_KEYS, readStored, writeStored } from "../shell/storage";

export function parseExcludes(raw: string | null): string[] {
  if (raw === null) return [];
  try {
    const v: unknown = JSON.parse(raw);
    return Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : [];
  } catch {
    return [];
  }
}

type Listener = (list: readonly string[]) => void;

let list: readonly string[] = parseExcludes(readStored(STORAGE_KEYS.dupExcludes));
const listeners = new Set<Listener>();

function set(next: readonly string[]): void {
  list = next;
  writeStored(STORAGE_KEYS.dupExcludes, JSON.stringify(next));
  for (const l of listeners) l(list);
}

export const exclusionStore = {
  get(): readonly string[] {
    return list;
  },
  add(path: string): void {
    if (!list.includes(path)) set([...list, path]);
  },
  remove(path: string): void {
    set(list.filter((p) => p !== path));
  },
  subscribe(l: Listener): () => void {
    listeners.add(l);
    return () => listeners.delete(l);
  },
};

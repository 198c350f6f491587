// The excluded folders as a list: parsing what was stored, adding, removing, and chip labels.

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

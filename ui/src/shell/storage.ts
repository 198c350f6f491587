// The page's local-storage access. Reading never throws (a broken or missing store reads as
// absent) and writing failures are ignored: the page then simply works without persistence.

export const STORAGE_KEYS = {
  locale: "vornix.locale",
  theme: "vornix-theme",
  dupExcludes: "vornix.dup.excludes",
} as const;

export function readStored(key: string): string | null {
  try {
    return globalThis.localStorage?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

export function writeStored(key: string, value: string): void {
  try {
    globalThis.localStorage?.setItem(key, value);
  } catch {
    // Quota or privacy mode: the in-memory value has changed all the same.
  }
}

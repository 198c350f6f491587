import type { ScanCategoryResult, ScanItem, ScanResult } from "./types";

export function item(path: string, bytes: number): ScanItem {
  return { path, name: path.split("/").pop() ?? path, bytes, ageDays: null };
}

export function category(
  id: string,
  kind: string,
  items: ScanItem[],
  extra: Partial<ScanCategoryResult> = {},
): ScanCategoryResult {
  return {
    id,
    label: id,
    description: `${id} description`,
    totalBytes: items.reduce((s, i) => s + i.bytes, 0),
    itemCount: items.length,
    kind,
    preselectable: kind === "cleanable",
    items,
    accessDenied: false,
    ...extra,
  };
}

export function result(...categories: ScanCategoryResult[]): ScanResult {
  return { categories, fullDiskAccess: true };
}

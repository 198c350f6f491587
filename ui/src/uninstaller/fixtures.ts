// Tiny records for the view's tests.
import type { AppEntry, Residue } from "./types";

export function app(name: string, footprintBytes: number, extra: Partial<AppEntry> = {}): AppEntry {
  return {
    name,
    bundleId: `com.example.${name.toLowerCase()}`,
    path: `/Applications/${name}.app`,
    sizeBytes: footprintBytes,
    bundleBytes: footprintBytes,
    footprintBytes,
    steamAppId: null,
    version: "1.0",
    isSystem: false,
    location: "system",
    ...extra,
  };
}

export function residue(path: string, sizeBytes: number, container: string, matchType = "bundle-id"): Residue {
  return { path, name: path.split("/").pop() ?? "", sizeBytes, matchType, container };
}

// The records of the back end that only this view reads, with the keys it writes.

export interface TweakState {
  id: string;
  group: "screenshots" | "finder" | "dock" | "general" | "files" | "desktop" | "windows" | "input" | "privacy" | string;
  enabled: boolean;
  /** Linux: whether this desktop has the tweak's settings; absent on macOS (always there). */
  available?: boolean;
  /** Linux, when unavailable: "no-schema", "no-key", "no-gsettings" or "unreadable". */
  reason?: string | null;
  /** Linux: the first setting the tweak changes, "schema key". */
  setting?: string;
}

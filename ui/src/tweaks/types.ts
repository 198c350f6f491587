// The records of the back end that only this view reads, with the keys it writes.

export interface TweakState {
  id: string;
  group: "screenshots" | "finder" | "dock" | "general" | string;
  enabled: boolean;
}

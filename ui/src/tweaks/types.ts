// The record the tweak commands answer, with the keys the back end writes.

export interface TweakState {
  id: string;
  group: "screenshots" | "finder" | "dock" | "general" | string;
  enabled: boolean;
}

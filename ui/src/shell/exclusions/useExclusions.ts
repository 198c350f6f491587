import { useSyncExternalStore } from "react";
import { exclusionStore } from "./exclusions";

export function useExclusions(): readonly string[] {
  return useSyncExternalStore(exclusionStore.subscribe, exclusionStore.get, exclusionStore.get);
}

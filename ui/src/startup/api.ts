// The commands only Startup calls.
import { invoke } from "../shell/bridge";
import type { StartupItem } from "./types";

export const listStartupItems = () => invoke<StartupItem[]>("list_startup_items");
export const setStartupEnabled = (id: string, enabled: boolean) =>
  invoke<StartupItem>("set_startup_enabled", { id, enabled });

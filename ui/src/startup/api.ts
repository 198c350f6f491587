// The Startup view's commands; failures reject with the back end's text as it came.
import { invoke } from "../shell/bridge";
import type { StartupItem } from "./types";

export const listStartupItems = () => invoke<StartupItem[]>("list_startup_items");
export const setStartupEnabled = (id: string, enabled: boolean) =>
  invoke<StartupItem>("set_startup_enabled", { id, enabled });
export const getAppIcon = (appPath: string) => invoke<string | null>("get_app_icon", { appPath });

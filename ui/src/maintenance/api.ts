// The commands only Maintenance calls.
import { invoke } from "../shell/bridge";
import { flushDns, purgeRam } from "../shell/commands";
import type { ActionId, SimRuntime } from "./types";

export const reindexSpotlight = () => invoke<string>("reindex_spotlight");
export const rebuildFontCache = () => invoke<string>("rebuild_font_cache");
export const refreshAppMenu = () => invoke<string>("refresh_app_menu");
export const listSimRuntimes = () => invoke<SimRuntime[]>("list_sim_runtimes");
export const deleteSimRuntimes = (identifiers: string[]) =>
  invoke<string[]>("delete_sim_runtimes", { identifiers });

/** The maintenance actions; purging and flushing are shared with other views. */
export const ACTION_COMMANDS: Record<ActionId, () => Promise<string>> = {
  ram: purgeRam,
  dns: flushDns,
  spotlight: reindexSpotlight,
  fonts: rebuildFontCache,
  menu: refreshAppMenu,
};

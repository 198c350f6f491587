// The Maintenance view's commands; failures reject with the back end's text as it came.
import { invoke } from "../shell/bridge";
import type { ActionId, SimRuntime } from "./types";

export const purgeRam = () => invoke<string>("purge_ram");
export const flushDns = () => invoke<string>("flush_dns");
export const reindexSpotlight = () => invoke<string>("reindex_spotlight");
export const listSimRuntimes = () => invoke<SimRuntime[]>("list_sim_runtimes");
export const deleteSimRuntimes = (identifiers: string[]) =>
  invoke<string[]>("delete_sim_runtimes", { identifiers });

export const ACTION_COMMANDS: Record<ActionId, () => Promise<string>> = {
  ram: purgeRam,
  dns: flushDns,
  spotlight: reindexSpotlight,
};

// The commands only Maintenance calls.
import { invoke } from "../shell/bridge";
import type { SimRuntime } from "./types";

export const reindexSpotlight = () => invoke<string>("reindex_spotlight");
export const listSimRuntimes = () => invoke<SimRuntime[]>("list_sim_runtimes");
export const deleteSimRuntimes = (identifiers: string[]) =>
  invoke<string[]>("delete_sim_runtimes", { identifiers });

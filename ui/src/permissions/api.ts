// The commands only Permissions calls.
import { invoke } from "../shell/bridge";
import type { AppPermissions } from "./types";

export const getAppIconForClient = (client: string, isPath: boolean) =>
  invoke<string | null>("get_app_icon_for_client", { client, isPath });
export const listAppPermissions = () => invoke<AppPermissions[]>("list_app_permissions");
export const resetPermission = (category: string, client: string) =>
  invoke<null>("reset_permission", { category, client });

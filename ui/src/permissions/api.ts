// The commands only Permissions calls. Failures reach the view as the back end worded them.
import { invoke } from "../shell/bridge";
import type { AppPermissions } from "./types";

/** Fails with a text containing "FDA_REQUIRED" without Full Disk Access. */
export const listAppPermissions = () => invoke<AppPermissions[]>("list_app_permissions");
export const resetPermission = (category: string, client: string) =>
  invoke<null>("reset_permission", { category, client });
/** A data URL of the application's icon, or null. */
export const getAppIconForClient = (client: string, isPath: boolean) =>
  invoke<string | null>("get_app_icon_for_client", { client, isPath });

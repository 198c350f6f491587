// The commands only the menu-bar panel calls.
import { invoke } from "../shell/bridge";
import type { ViewId } from "../shell/viewTypes";
import type { DiskBreakdown } from "./types";

export const getDiskBreakdown = () => invoke<DiskBreakdown>("get_disk_breakdown");
export const refreshDiskBreakdown = () => invoke<DiskBreakdown>("refresh_disk_breakdown");
export const openMain = (view: ViewId | null) => invoke<null>("open_main", { view });
/** The panel hides its own window (the shell's window plug-in). */
export const hidePanel = () => invoke<null>("plugin:window|hide", { label: "tray" });

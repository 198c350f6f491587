// The commands only the menu-bar panel calls.
import { invoke } from "../shell/bridge";
import type { ViewId } from "../shell/views";
import type { DiskBreakdown } from "./types";

export const getDiskBreakdown = () => invoke<DiskBreakdown>("get_disk_breakdown");
export const refreshDiskBreakdown = () => invoke<DiskBreakdown>("refresh_disk_breakdown");
export const openMain = (view: ViewId | null) => invoke<null>("open_main", { view });

// The commands only Settings calls: launch at login, through the window shell's plug-in.
import { invoke } from "../shell/bridge";

export const autostartIsEnabled = () => invoke<boolean>("plugin:autostart|is_enabled");
export const autostartEnable = () => invoke<null>("plugin:autostart|enable");
export const autostartDisable = () => invoke<null>("plugin:autostart|disable");

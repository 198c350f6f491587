// The command only Privacy calls; the removal and the reclaimed total are shared ones.
import { invoke } from "../shell/bridge";
import type { BrowserPrivacy } from "./types";

export const listBrowserData = () => invoke<BrowserPrivacy[]>("list_browser_data");

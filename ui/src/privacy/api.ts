// The commands only Privacy calls.
import { invoke } from "../shell/bridge";
import type { BrowserPrivacy } from "./types";

export const listBrowserData = () => invoke<BrowserPrivacy[]>("list_browser_data");

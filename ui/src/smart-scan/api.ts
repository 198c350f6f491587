// The commands only Smart Clean calls.
import { invoke } from "../shell/bridge";
import type { ScanResult } from "./types";

export const runSmartScan = () => invoke<ScanResult>("run_smart_scan");

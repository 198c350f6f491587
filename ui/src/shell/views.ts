// The eleven views: sidebar groups, icons, and the module of each view.
// Labels live in views.text.ts.
import type { ComponentType } from "react";
import type { ViewId, ViewProps } from "./viewTypes";
import {
  Copy,
  HardDrive,
  KeyRound,
  LayoutGrid,
  Package,
  Rocket,
  Settings,
  ShieldCheck,
  SlidersHorizontal,
  Sparkles,
  Wrench,
  type LucideIcon,
} from "lucide-react";

export type { ViewId, ViewProps } from "./viewTypes";

export type ViewGroup = "tools" | "system";

export function isViewId(v: unknown): v is ViewId {
  return typeof v === "string" && Object.hasOwn(VIEW_LOADERS, v);
}

export interface ViewDef {
  id: ViewId;
  group: ViewGroup;
  icon: LucideIcon;
}

/** Sidebar order; Settings sits apart at the bottom (the palette lists it under System). */
export const SIDEBAR_VIEWS: readonly ViewDef[] = [
  { id: "dashboard", group: "tools", icon: LayoutGrid },
  { id: "smart-scan", group: "tools", icon: Sparkles },
  { id: "duplicates", group: "tools", icon: Copy },
  { id: "uninstaller", group: "tools", icon: Package },
  { id: "space-lens", group: "tools", icon: HardDrive },
  { id: "startup", group: "system", icon: Rocket },
  { id: "maintenance", group: "system", icon: Wrench },
  { id: "tweaks", group: "system", icon: SlidersHorizontal },
  { id: "privacy", group: "system", icon: ShieldCheck },
  { id: "permissions", group: "system", icon: KeyRound },
];

export const SETTINGS_VIEW: ViewDef = { id: "settings", group: "system", icon: Settings };

type ViewLoader = () => Promise<ComponentType<ViewProps>>;

/**
 * Each view, loaded on first visit into a chunk of its own; the record makes the compiler refuse a
 * missing or unknown id. Adding a view is its id in viewTypes.ts and one line here.
 */
export const VIEW_LOADERS: Record<ViewId, ViewLoader> = {
  dashboard: () => import("../dashboard/DashboardView").then((m) => m.DashboardView),
  "smart-scan": () => import("../smart-scan/SmartScanView").then((m) => m.SmartScanView),
  settings: () => import("../settings/SettingsView").then((m) => m.SettingsView),
  uninstaller: () => import("../uninstaller/UninstallerView").then((m) => m.UninstallerView),
  startup: () => import("../startup/StartupView").then((m) => m.StartupView),
  maintenance: () => import("../maintenance/MaintenanceView").then((m) => m.MaintenanceView),
  duplicates: () => import("../duplicates/DuplicatesView").then((m) => m.DuplicatesView),
  "space-lens": () => import("../space-lens/SpaceLensView").then((m) => m.SpaceLensView),
  tweaks: () => import("../tweaks/TweaksView").then((m) => m.TweaksView),
  privacy: () => import("../privacy/PrivacyView").then((m) => m.PrivacyView),
  permissions: () => import("../permissions/PermissionsView").then((m) => m.PermissionsView),
};

/** Every view id, in the order of the loaders. */
export const VIEW_IDS = Object.keys(VIEW_LOADERS) as ViewId[];

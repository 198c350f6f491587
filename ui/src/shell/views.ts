// The eleven views: ids, sidebar groups, icons, and the module of each view that exists.
// Labels live in views.text.ts.
import type { ComponentType } from "react";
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

export const VIEW_IDS = [
  "dashboard",
  "smart-scan",
  "duplicates",
  "uninstaller",
  "space-lens",
  "startup",
  "maintenance",
  "tweaks",
  "privacy",
  "permissions",
  "settings",
] as const;

export type ViewId = (typeof VIEW_IDS)[number];
export type ViewGroup = "tools" | "system";

export function isViewId(v: unknown): v is ViewId {
  return typeof v === "string" && (VIEW_IDS as readonly string[]).includes(v);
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

/** What the frame gives every view: a way to ask for another view. */
export interface ViewProps {
  onNavigate: (id: ViewId) => void;
}

type ViewLoader = () => Promise<ComponentType<ViewProps>>;

/**
 * Each built view, loaded on first visit into a chunk of its own; a view without an entry shows
 * "Not available yet". Adding a view is one line here.
 */
export const VIEW_LOADERS: Partial<Record<ViewId, ViewLoader>> = {
  "smart-scan": () => import("../smart-scan/SmartScanView").then((m) => m.SmartScanView),
  settings: () => import("../settings/SettingsView").then((m) => m.SettingsView),
  tweaks: () => import("../tweaks/TweaksView").then((m) => m.TweaksView),
  privacy: () => import("../privacy/PrivacyView").then((m) => m.PrivacyView),
  permissions: () => import("../permissions/PermissionsView").then((m) => m.PermissionsView),
};

// The eleven views: ids, sidebar groups and icons. Labels live in the frame's dictionary.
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

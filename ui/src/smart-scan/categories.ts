// How each category looks: its icon, and how much of the primary colour tints a checked block.
import {
  Boxes,
  Code,
  Download,
  FileX,
  Globe,
  HardDrive,
  Package,
  ScrollText,
  Smartphone,
  Trash2,
  type LucideIcon,
} from "lucide-react";
import type { ScanCategoryResult } from "./types";
import type { smartScanText } from "./SmartScanView.text";

type Presentation = { icon: LucideIcon; tint: number };

const PRESENTATION: Record<string, Presentation> = {
  "system-caches": { icon: HardDrive, tint: 22 },
  "browser-caches": { icon: Globe, tint: 17 },
  "dev-files": { icon: Code, tint: 14 },
  "xcode-large": { icon: Boxes, tint: 13 },
  "ios-backups": { icon: Smartphone, tint: 13 },
  "app-leftovers": { icon: FileX, tint: 13 },
  installers: { icon: Package, tint: 13 },
  "old-logs": { icon: ScrollText, tint: 10 },
  "old-downloads": { icon: Download, tint: 9 },
  trash: { icon: Trash2, tint: 13 },
};

export const DEFAULT_TINT = 13;

export function blockIcon(id: string): LucideIcon {
  return PRESENTATION[id]?.icon ?? HardDrive;
}

export function stripIcon(id: string): LucideIcon {
  return PRESENTATION[id]?.icon ?? ScrollText;
}

export function categoryTint(id: string): number {
  return PRESENTATION[id]?.tint ?? DEFAULT_TINT;
}

/** The dictionary's label and description for a known id, else the result's own texts. */
export function categoryText(
  t: (typeof smartScanText)["en"],
  c: Pick<ScanCategoryResult, "id" | "label" | "description">,
): { label: string; description: string } {
  return t.categories[c.id] ?? { label: c.label, description: c.description };
}

/** `percent` of the primary colour mixed into the card colour. */
export function tintBackground(percent: number): string {
  return `color-mix(in oklab, var(--primary) ${percent}%, var(--card))`;
}

export function primaryAlpha(percent: number): string {
  return `color-mix(in oklab, var(--primary) ${percent}%, transparent)`;
}

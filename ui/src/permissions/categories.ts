// How each permission category is drawn: its icon and its colour family. The chip classes are
// written out whole so the style sheet keeps them.
import {
  Accessibility,
  Activity,
  AudioLines,
  Bell,
  Calendar,
  Camera,
  Contact,
  Folder,
  HardDrive,
  Image,
  KeyRound,
  Keyboard,
  ListChecks,
  type LucideIcon,
  MapPin,
  Mic,
  Monitor,
  Music,
  Network,
  Shield,
  Usb,
  Volume2,
  Workflow,
} from "lucide-react";
import type { Tint } from "./avatar";

export type Family = Tint | "muted";

const ICONS: Record<string, LucideIcon> = {
  camera: Camera,
  photos: Image,
  microphone: Mic,
  media: Music,
  screen: Monitor,
  accessibility: Accessibility,
  input: Keyboard,
  automation: Workflow,
  contacts: Contact,
  calendar: Calendar,
  reminders: ListChecks,
  fda: HardDrive,
  files: Folder,
  // The Linux profile's portal and sandbox categories.
  speakers: Volume2,
  location: MapPin,
  notifications: Bell,
  background: Activity,
  devices: Usb,
  sound: AudioLines,
  display: Monitor,
  bus: Network,
  keys: KeyRound,
};

const FAMILIES: Record<string, Family> = {
  camera: "amber",
  photos: "amber",
  microphone: "rose",
  media: "rose",
  screen: "violet",
  accessibility: "sky",
  input: "sky",
  automation: "indigo",
  contacts: "teal",
  calendar: "teal",
  reminders: "teal",
  fda: "primary",
  files: "primary",
  speakers: "rose",
  location: "teal",
  notifications: "indigo",
  background: "indigo",
  devices: "sky",
  sound: "rose",
  display: "violet",
  bus: "indigo",
  keys: "sky",
};

export function categoryIcon(category: string): LucideIcon {
  return Object.hasOwn(ICONS, category) ? (ICONS[category] ?? Shield) : Shield;
}

export function categoryFamily(category: string): Family {
  return Object.hasOwn(FAMILIES, category) ? (FAMILIES[category] ?? "muted") : "muted";
}

/** Pill colours: a soft tint of the family with text dark enough to read on it in both themes. */
export const CHIP_CLASSES: Record<Family, string> = {
  amber: "border-amber-500/35 bg-amber-500/12 text-amber-800 dark:text-amber-200",
  rose: "border-rose-500/35 bg-rose-500/12 text-rose-800 dark:text-rose-200",
  violet: "border-violet-500/35 bg-violet-500/12 text-violet-800 dark:text-violet-200",
  sky: "border-sky-500/35 bg-sky-500/12 text-sky-800 dark:text-sky-200",
  indigo: "border-indigo-500/35 bg-indigo-500/12 text-indigo-800 dark:text-indigo-200",
  teal: "border-teal-500/35 bg-teal-500/12 text-teal-800 dark:text-teal-200",
  primary: "border-primary/35 bg-primary/12 text-foreground",
  muted: "border-border bg-muted text-muted-foreground",
};

/** Avatar tiles: a stronger tint with readable initials. */
export const TILE_CLASSES: Record<Tint, string> = {
  amber: "bg-amber-500/25 text-amber-900 dark:text-amber-100",
  rose: "bg-rose-500/25 text-rose-900 dark:text-rose-100",
  violet: "bg-violet-500/25 text-violet-900 dark:text-violet-100",
  sky: "bg-sky-500/25 text-sky-900 dark:text-sky-100",
  indigo: "bg-indigo-500/25 text-indigo-900 dark:text-indigo-100",
  teal: "bg-teal-500/25 text-teal-900 dark:text-teal-100",
  primary: "bg-primary/25 text-foreground",
};

// A listing as the back end answers it: installed apps, a tool identified by its path, this
// program itself, and an application that is gone.
import type { AppPermissions, Permission } from "./types";

const p = (category: string, label: string, limited = false): Permission => ({ category, label, limited, system: false });

export const APPS: AppPermissions[] = [
  {
    client: "com.example.studio",
    name: "Studio",
    isPath: false,
    installed: true,
    permissions: [p("camera", "Camera"), p("microphone", "Microphone"), p("screen", "Screen Recording")],
  },
  { client: "/usr/local/bin/tool", name: "tool", isPath: true, installed: true, permissions: [p("fda", "Full Disk Access"), p("files", "Files & Folders")] },
  { client: "app.vornix", name: "Vornix", isPath: false, installed: true, permissions: [p("fda", "Full Disk Access"), p("accessibility", "Accessibility")] },
  { client: "com.example.notes", name: "Notes Pro", isPath: false, installed: true, permissions: [p("photos", "Photos", true)] },
  { client: "com.example.gone", name: "gone", isPath: false, installed: false, permissions: [p("camera", "Camera"), p("contacts", "Contacts")] },
];

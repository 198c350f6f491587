// The names every view and the frame share, and nothing else: no view module is imported here,
// so a view can name its props without pulling in the table that loads it.

/** The eleven views, in sidebar order; Settings last. */
export type ViewId =
  | "dashboard"
  | "smart-scan"
  | "duplicates"
  | "uninstaller"
  | "space-lens"
  | "startup"
  | "maintenance"
  | "tweaks"
  | "privacy"
  | "permissions"
  | "settings";

/** What the frame gives every view: a way to ask for another view. */
export interface ViewProps {
  onNavigate: (id: ViewId) => void;
}

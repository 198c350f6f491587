import { lazy, Suspense } from "react";

// The panel's own chunk: the main window never loads it, and the panel never loads the frame.
const MenuBarPanel = lazy(() => import("../panel/MenuBarPanel").then((m) => ({ default: m.MenuBarPanel })));

/** The page of the menu-bar panel window (label "tray"). */
export function PanelPage() {
  return (
    <Suspense fallback={<div className="h-full rounded-2xl bg-[#111113]/95" />}>
      <MenuBarPanel />
    </Suspense>
  );
}

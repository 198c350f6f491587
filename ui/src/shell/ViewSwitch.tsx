import { lazy, Suspense } from "react";
import { SettingsView } from "../settings/SettingsView";
import { SmartScanView } from "../smart-scan/SmartScanView";
import { PlaceholderView } from "./PlaceholderView";
import type { ViewId } from "./views";

const UninstallerView = lazy(() => import("../uninstaller/UninstallerView").then((m) => ({ default: m.UninstallerView })));
const StartupView = lazy(() => import("../startup/StartupView").then((m) => ({ default: m.StartupView })));
const MaintenanceView = lazy(() => import("../maintenance/MaintenanceView").then((m) => ({ default: m.MaintenanceView })));

/** Only the current view is mounted; leaving a view unmounts it. */
// onNavigate is how a view asks for another one (the Overview's scan buttons ask for smart-scan).
export function ViewSwitch({ view }: { view: ViewId; onNavigate: (id: ViewId) => void }) {
  switch (view) {
    case "smart-scan":
      return <SmartScanView />;
    case "settings":
      return <SettingsView />;
    case "uninstaller":
      return (
        <Suspense fallback={null}>
          <UninstallerView />
        </Suspense>
      );
    case "startup":
      return (
        <Suspense fallback={null}>
          <StartupView />
        </Suspense>
      );
    case "maintenance":
      return (
        <Suspense fallback={null}>
          <MaintenanceView />
        </Suspense>
      );
    default:
      return <PlaceholderView key={view} id={view} />;
  }
}

import { SettingsView } from "../settings/SettingsView";
import { SmartScanView } from "../smart-scan/SmartScanView";
import { PlaceholderView } from "./PlaceholderView";
import type { ViewId } from "./views";

/** Only the current view is mounted; leaving a view unmounts it. */
// onNavigate is how a view asks for another one (the Overview's scan buttons ask for smart-scan).
export function ViewSwitch({ view }: { view: ViewId; onNavigate: (id: ViewId) => void }) {
  switch (view) {
    case "smart-scan":
      return <SmartScanView />;
    case "settings":
      return <SettingsView />;
    default:
      return <PlaceholderView key={view} id={view} />;
  }
}

// First: React looks for `setImmediate` as it loads.
import "./shell/immediate";
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import "./index.css";
import { AppFrame } from "./shell/AppFrame";
import { captureToken, currentWindowLabel } from "./shell/bridge";
import { LocaleProvider } from "./shell/LocaleProvider";
import { PanelPage } from "./shell/PanelPage";
import { learnPlatform } from "./shell/platform";
import { getDiagnostics } from "./shell/commands";
import { themeStore } from "./shell/theme";

captureToken();

let label = "main";
try {
  label = currentWindowLabel();
} catch {
  // Without a label this is not the panel.
}
const isPanel = label === "tray";

if (isPanel) {
  // The panel is always dark over a transparent window; the theme store is not consulted.
  document.documentElement.classList.add("dark");
  document.documentElement.style.background = "transparent";
  document.body.style.background = "transparent";
} else {
  themeStore.start();
}

const root = document.getElementById("root");
// The profile is known before the first text is drawn, so no view shows the other one's words.
void learnPlatform(getDiagnostics).then(() => {
  if (!root) return;
  createRoot(root).render(
    <StrictMode>
      <LocaleProvider>{isPanel ? <PanelPage /> : <AppFrame />}</LocaleProvider>
    </StrictMode>,
  );
});

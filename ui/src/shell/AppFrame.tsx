import { useCallback, useEffect, useState } from "react";
import { listen, unlisten, type UnlistenFn } from "./bridge";
import { appVersion, getDiagnostics, hasFullDiskAccess } from "./commands";
import { rescueLostFocus } from "./focusPlace";
import { FullDiskAccessGate } from "./FullDiskAccessGate";
import { BugReportDialog } from "./bug-report/BugReportDialog";
import { CommandPalette } from "./palette/CommandPalette";
import { UpdateBanner } from "./update/UpdateBanner";
import { Sidebar } from "./Sidebar";
import { TopBar } from "./TopBar";
import { usePaletteShortcut } from "./usePaletteShortcut";
import { ViewSwitch } from "./ViewSwitch";
import { isViewId, type ViewId } from "./views";

/** Full Disk Access as the frame learned it at start: unknown until the probe answers. */
export type AccessState = "unknown" | "granted" | "denied";

export function AppFrame() {
  const [view, setView] = useState<ViewId>("dashboard");
  const [version, setVersion] = useState("");
  const [arch, setArch] = useState("");
  const [access, setAccess] = useState<AccessState>("unknown");
  const [paletteOpen, setPaletteOpen] = useState(false);
  const [bugOpen, setBugOpen] = useState(false);

  useEffect(() => {
    let live = true;
    hasFullDiskAccess().then(
      (ok) => live && setAccess(ok ? "granted" : "denied"),
      // A failed probe shows the frame; the views explain access problems themselves.
      () => live && setAccess("granted"),
    );
    appVersion().then(
      (v) => live && setVersion(typeof v === "string" ? v : ""),
      () => live && setVersion(""),
    );
    getDiagnostics().then(
      (d) => live && setArch(typeof d?.arch === "string" ? d.arch : ""),
      () => undefined,
    );
    let stop: UnlistenFn | null = null;
    listen<unknown>("tray-navigate", (payload) => {
      if (isViewId(payload)) setView(payload);
    }).then((u) => {
      if (live) stop = u;
      else u();
    });
    return () => {
      live = false;
      unlisten(stop);
    };
  }, []);

  // A control that goes away with the keyboard focus (a row removed, a button its row no longer
  // shows) hands it to the nearest control of its list rather than to the page's body.
  useEffect(() => rescueLostFocus(), []);

  const togglePalette = useCallback(() => setPaletteOpen((o) => !o), []);
  usePaletteShortcut(togglePalette);

  const jump = (id: ViewId) => {
    setView(id);
    setPaletteOpen(false);
  };

  // Missing access at start: the gate covers the window instead of the frame until it ends.
  // The banner keeps its place (and its state) across that change.
  return (
    <>
      {access === "denied" ? (
        <FullDiskAccessGate open onDone={() => setAccess("granted")} />
      ) : (
        <div
          className="flex h-full w-full overflow-hidden bg-background text-foreground"
          data-current-view={view}
          data-access={access}
        >
          <Sidebar current={view} onSelect={setView} onSearch={() => setPaletteOpen(true)} version={version} arch={arch} />
          <main className="flex min-w-0 flex-1 flex-col">
            <TopBar onReportBug={() => setBugOpen(true)} />
            <div className="min-h-0 flex-1 overflow-hidden">
              <ViewSwitch view={view} onNavigate={setView} />
            </div>
          </main>
          <CommandPalette open={paletteOpen} onOpenChange={setPaletteOpen} current={view} onChoose={jump} />
          <BugReportDialog open={bugOpen} onOpenChange={setBugOpen} />
        </div>
      )}
      <UpdateBanner />
    </>
  );
}

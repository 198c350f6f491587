import { useCallback, useEffect, useState } from "react";
import { listen, unlisten, type UnlistenFn } from "./bridge";
import { appVersion, getDiagnostics, hasFullDiskAccess } from "./commands";
import { frameText } from "./AppFrame.text";
import { FullDiskAccessGate } from "./FullDiskAccessGate";
import { PendingOverlay } from "./PendingOverlay";
import { Sidebar } from "./Sidebar";
import { TopBar } from "./TopBar";
import { useText } from "./LocaleProvider";
import { usePaletteShortcut } from "./usePaletteShortcut";
import { ViewSwitch } from "./ViewSwitch";
import { SETTINGS_VIEW, SIDEBAR_VIEWS, isViewId, type ViewId } from "./views";
import { viewsText } from "./views.text";

/** Full Disk Access as the frame learned it at start: unknown until the probe answers. */
export type AccessState = "unknown" | "granted" | "denied";

export function AppFrame() {
  const t = useText(frameText);
  const labels = useText(viewsText);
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

  const togglePalette = useCallback(() => setPaletteOpen((o) => !o), []);
  usePaletteShortcut(togglePalette);

  const jump = (id: ViewId) => {
    setView(id);
    setPaletteOpen(false);
  };

  return (
    <div className="flex h-full w-full overflow-hidden bg-background text-foreground" data-current-view={view} data-access={access}>
      <Sidebar current={view} onSelect={setView} onSearch={() => setPaletteOpen(true)} version={version} arch={arch} />
      <main className="flex min-w-0 flex-1 flex-col">
        <TopBar onReportBug={() => setBugOpen(true)} />
        <div className="min-h-0 flex-1 overflow-hidden">
          <ViewSwitch view={view} onNavigate={setView} />
        </div>
      </main>
      <PendingOverlay open={paletteOpen} onOpenChange={setPaletteOpen} title={t.search}>
        <ul className="mt-3 grid grid-cols-2 gap-1">
          {[...SIDEBAR_VIEWS, SETTINGS_VIEW].map((v) => (
            <li key={v.id}>
              <button
                type="button"
                onClick={() => jump(v.id)}
                className="flex h-8 w-full items-center gap-2 rounded-md px-2 text-left text-[13px] hover:bg-accent focus-visible:bg-accent focus-visible:outline-none"
              >
                <v.icon size={14} aria-hidden className="text-muted-foreground" />
                {labels[v.id]}
              </button>
            </li>
          ))}
        </ul>
      </PendingOverlay>
      <PendingOverlay open={bugOpen} onOpenChange={setBugOpen} title={t.reportBug} />
      <FullDiskAccessGate open={access === "denied"} onDone={() => setAccess("granted")} />
    </div>
  );
}

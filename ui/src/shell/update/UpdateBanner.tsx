// Checks for an update when the frame mounts, downloads and installs it, and offers a restart.
// Its texts are English in both languages.
import { ArrowUpCircle, Loader2, X } from "lucide-react";
import { useEffect, useState } from "react";
import { openChannel } from "../channel";
import { processRestart, updaterCheck, updaterDownloadAndInstall } from "../commands";
import { Button } from "../components/Button";
import { Progress } from "../components/Progress";
import { bannerVisible, downloading, onDownloadEvent, type DownloadEvent, type UpdateState } from "./updateState";

export function UpdateBanner() {
  const [state, setState] = useState<UpdateState>({ kind: "idle" });
  const [dismissed, setDismissed] = useState(false);

  useEffect(() => {
    let live = true;
    const set = (s: UpdateState | ((prev: UpdateState) => UpdateState)) => {
      if (live) setState(s);
    };
    const run = async () => {
      set({ kind: "checking" });
      try {
        const update = await updaterCheck();
        if (!update || typeof update.version !== "string") {
          set({ kind: "uptodate" });
          return;
        }
        const version = update.version;
        set(downloading(version));
        const channel = await openChannel<DownloadEvent>((m) => set((prev) => onDownloadEvent(prev, m)));
        try {
          await updaterDownloadAndInstall(version, channel.id);
        } finally {
          channel.close();
        }
        set({ kind: "ready", version });
      } catch (e) {
        set({ kind: "error", message: typeof e === "string" ? e : String(e) });
      }
    };
    void run();
    return () => {
      live = false;
    };
  }, []);

  if (dismissed || !bannerVisible(state)) return null;
  return (
    <div
      role="status"
      data-update-state={state.kind}
      className="fixed right-4 bottom-4 z-30 w-[min(320px,calc(100vw-2rem))] rounded-xl border border-border bg-popover p-3.5 text-foreground shadow-2xl"
    >
      {state.kind === "checking" ? (
        <div className="flex items-center gap-2.5 text-[13px]">
          <Loader2 size={15} aria-hidden className="animate-spin text-muted-foreground" />
          Checking for updates…
        </div>
      ) : state.kind === "downloading" ? (
        <div>
          <div className="flex items-center gap-2.5 text-[13px]">
            <Loader2 size={15} aria-hidden className="animate-spin text-muted-foreground" />
            <span className="flex-1">Downloading Vornix {state.version}…</span>
            <span className="num text-[12px] text-muted-foreground" data-testid="update-percent">
              {state.percent}%
            </span>
          </div>
          <Progress fraction={state.percent / 100} label={`Downloading Vornix ${state.version}`} className="mt-2.5 h-1.5" />
        </div>
      ) : state.kind === "ready" ? (
        <div className="flex items-start gap-2.5">
          <ArrowUpCircle size={16} aria-hidden className="mt-0.5 text-primary" />
          <div className="min-w-0 flex-1">
            <div className="text-[13px] font-medium">Vornix {state.version} is ready</div>
            <div className="mt-0.5 text-[12px] text-muted-foreground">Restart to apply the update.</div>
            <Button size="sm" className="mt-2.5" onClick={() => void processRestart().catch(() => undefined)}>
              Restart now
            </Button>
          </div>
          <button
            type="button"
            aria-label="Dismiss"
            onClick={() => setDismissed(true)}
            className="rounded-md p-1 text-muted-foreground outline-none hover:bg-accent hover:text-foreground focus-visible:ring-2 focus-visible:ring-ring"
          >
            <X size={14} aria-hidden />
          </button>
        </div>
      ) : null}
    </div>
  );
}

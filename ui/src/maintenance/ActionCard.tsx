import { CircleCheck, CircleSlash, Loader2, TriangleAlert, type LucideIcon } from "lucide-react";
import { Button } from "../shell/components/Button";
import { cn } from "../shell/cn";
import { useText } from "../shell/LocaleProvider";
import { NO_DNS_CACHE, showsStatusBox } from "./actions";
import { maintenanceLinuxText, maintenanceText } from "./MaintenanceView.text";
import type { ActionId, ActionState } from "./types";

type Props = { id: ActionId; icon: LucideIcon; state: ActionState; onRun: () => void };

/** One maintenance action; its status box stays until the next run. */
export function ActionCard({ id, icon: Icon, state, onRun }: Props) {
  const t = useText(maintenanceText, maintenanceLinuxText);
  const a = t.actions[id];
  const running = state.status === "running";
  return (
    <div className="rounded-xl border border-border bg-card" data-action={id}>
      <div className="flex items-center gap-4 px-5 py-4">
        <div aria-hidden className="flex h-10 w-10 shrink-0 items-center justify-center rounded-lg bg-muted text-primary">
          <Icon size={19} />
        </div>
        <div className="min-w-0 flex-1">
          <h2 className="text-sm font-semibold">{a.title}</h2>
          <p className="font-mono text-[11px] text-muted-foreground">{a.description}</p>
        </div>
        <Button variant="outline" className="text-primary" disabled={running} onClick={onRun} aria-label={t.runLabel(a.title)}>
          {running ? <Loader2 size={14} className="animate-spin" aria-hidden /> : null}
          {running ? t.running : t.run}
        </Button>
      </div>
      {showsStatusBox(state) ? (
        <div
          role={state.status === "error" ? "alert" : "status"}
          data-status={state.status}
          className={cn(
            "mx-5 mb-4 flex items-center gap-2 rounded-lg border px-3 py-2 text-sm",
            state.status === "success" && "border-success/30 bg-success-soft",
            state.status === "cancelled" && "border-border bg-muted",
            state.status === "error" && "border-destructive/35 bg-destructive/10",
          )}
        >
          {state.status === "success" ? (
            <CircleCheck size={15} className="shrink-0 text-success" aria-hidden />
          ) : state.status === "cancelled" ? (
            <CircleSlash size={15} className="shrink-0 text-muted-foreground" aria-hidden />
          ) : (
            <TriangleAlert size={15} className="shrink-0 text-destructive" aria-hidden />
          )}
          <span className="min-w-0 break-words">
            {state.status === "success"
              ? state.message === NO_DNS_CACHE
                ? t.noDnsCache
                : a.success || t.successFallback
              : state.status === "cancelled"
                ? t.cancelled
                : state.message
                  ? t.errorPrefix(state.message)
                  : t.errorFallback}
          </span>
        </div>
      ) : null}
    </div>
  );
}

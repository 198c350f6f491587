import { memo } from "react";
import { CircleCheck, Info, LoaderCircle, TriangleAlert, type LucideIcon } from "lucide-react";
import { cn } from "../shell/cn";
import { useText } from "../shell/LocaleProvider";
import { dashboardText, dashboardLinuxText } from "./DashboardView.text";
import { LiveText } from "../shell/LiveText";
import type { ActionStatus } from "./useActionStatus";

type Props = {
  icon: LucideIcon;
  label: string;
  /** The card's own line while idle. */
  sub: string;
  status: ActionStatus;
  /** What success reads; "Done." by default. */
  successText?: string;
  disabled?: boolean;
  onClick: () => void;
  testId: string;
};

/** One quick action as a card-sized button; its outcome shows on the card itself. */
export const QuickAction = memo(function QuickAction({ icon: Icon, label, sub, status, successText, disabled, onClick, testId }: Props) {
  const t = useText(dashboardText, dashboardLinuxText);
  const running = status === "running";
  let line;
  if (status === "success") {
    line = (
      <>
        <CircleCheck size={13} aria-hidden className="shrink-0 text-success" />
        {successText ?? t.done}
      </>
    );
  } else if (status === "cancelled") {
    line = (
      <>
        <Info size={13} aria-hidden className="shrink-0" />
        {t.cancelled}
      </>
    );
  } else if (status === "error") {
    line = (
      <>
        <TriangleAlert size={13} aria-hidden className="shrink-0 text-destructive" />
        {t.actionFailed}
      </>
    );
  } else {
    line = <LiveText text={running ? t.running : sub} />;
  }
  return (
    <button
      type="button"
      disabled={running || disabled}
      onClick={onClick}
      data-testid={testId}
      data-action-status={status}
      className="no-drag flex min-w-0 flex-1 items-center gap-3 rounded-xl border border-border bg-card p-3.5 text-left outline-none hover:bg-accent focus-visible:ring-2 focus-visible:ring-ring disabled:cursor-default disabled:hover:bg-card"
    >
      <span
        className={cn(
          "flex h-9 w-9 shrink-0 items-center justify-center rounded-lg bg-muted",
          disabled && !running ? "text-muted-foreground" : "text-primary",
        )}
      >
        {running ? <LoaderCircle size={17} aria-hidden className="animate-spin" /> : <Icon size={17} aria-hidden />}
      </span>
      <span className="min-w-0">
        <span className="block truncate text-[13px] font-medium">{label}</span>
        <span className="flex items-start gap-1 text-[12px] leading-snug text-muted-foreground [&_svg]:mt-[2px]" aria-live="polite" data-testid={`${testId}-line`}>
          {line}
        </span>
      </span>
    </button>
  );
});

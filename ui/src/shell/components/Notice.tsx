import { CircleCheck, TriangleAlert, X } from "lucide-react";
import type { ReactNode } from "react";
import { cn } from "../cn";

type Props = {
  kind: "success" | "error";
  message: string;
  /** A control that acts on what the notice reports (for example the Undo action). */
  action?: ReactNode;
  onClose?: () => void;
  closeLabel?: string;
};

/** An inline banner: success (check) or error (warning, announced as an alert). */
export function Notice({ kind, message, action, onClose, closeLabel }: Props) {
  const error = kind === "error";
  return (
    <div
      role={error ? "alert" : "status"}
      data-notice={kind}
      className={cn(
        "flex items-start gap-2.5 rounded-lg border px-3.5 py-2.5 text-sm",
        error
          ? "border-destructive/35 bg-destructive/10 text-foreground"
          : "border-success/30 bg-success-soft text-foreground",
      )}
    >
      {error ? (
        <TriangleAlert size={16} className="mt-0.5 text-destructive" aria-hidden />
      ) : (
        <CircleCheck size={16} className="mt-0.5 text-success" aria-hidden />
      )}
      <span data-notice-message className="min-w-0 flex-1 break-words">{message}</span>
      {action ? <span className="-my-0.5 shrink-0">{action}</span> : null}
      {onClose ? (
        <button
          type="button"
          onClick={onClose}
          aria-label={closeLabel}
          className="rounded p-0.5 text-muted-foreground hover:text-foreground"
        >
          <X size={14} aria-hidden />
        </button>
      ) : null}
    </div>
  );
}

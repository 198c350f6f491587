import { CircleCheck, TriangleAlert, X } from "lucide-react";
import { useRef, type ReactNode } from "react";
import { cn } from "../cn";

type Props = {
  kind: "success" | "error";
  message: string;
  /** A control that acts on what the notice reports (for example the Undo action). */
  action?: ReactNode;
  onClose?: () => void;
  closeLabel?: string;
  /** Told while the pointer is over the notice or focus is inside it, so a timed one can wait. */
  onHold?: (held: boolean) => void;
};

/** An inline banner: success (check) or error (warning, announced as an alert). */
export function Notice({ kind, message, action, onClose, closeLabel, onHold }: Props) {
  const error = kind === "error";
  const pointer = useRef(false);
  const focus = useRef(false);
  const tell = () => onHold?.(pointer.current || focus.current);
  return (
    // Focusable from code: an action that goes away hands the keyboard focus to its notice.
    <div
      tabIndex={-1}
      role={error ? "alert" : "status"}
      data-notice={kind}
      onPointerEnter={() => {
        pointer.current = true;
        tell();
      }}
      onPointerLeave={() => {
        pointer.current = false;
        tell();
      }}
      onFocus={() => {
        focus.current = true;
        tell();
      }}
      onBlur={(e) => {
        if (e.relatedTarget instanceof Node && e.currentTarget.contains(e.relatedTarget)) return;
        focus.current = false;
        tell();
      }}
      className={cn(
        "flex items-start gap-2.5 rounded-lg border px-3.5 py-2.5 text-sm outline-none focus-visible:ring-2 focus-visible:ring-ring",
        error
          ? "border-destructive/35 bg-destructive/10 text-foreground"
          : "border-success/30 bg-success-soft text-foreground",
      )}
    >
      {error ? (
        <TriangleAlert size={16} className="mt-0.5 shrink-0 text-destructive" aria-hidden />
      ) : (
        <CircleCheck size={16} className="mt-0.5 shrink-0 text-success" aria-hidden />
      )}
      <span className="min-w-0 flex-1 break-words" data-notice-message>
        {message}
      </span>
      {action ? <span className="-my-0.5 shrink-0">{action}</span> : null}
      {onClose ? (
        <button
          type="button"
          onClick={onClose}
          aria-label={closeLabel}
          className="rounded p-0.5 text-muted-foreground hover:text-foreground focus-visible:ring-2 focus-visible:ring-ring focus-visible:outline-none"
        >
          <X size={14} aria-hidden />
        </button>
      ) : null}
    </div>
  );
}

import { useCallback, useEffect, useRef, useState } from "react";

export type ActionStatus = "idle" | "running" | "success" | "cancelled" | "error";

export const STATUS_SHOWN_MS = 4000;

/** A quick action's status: an outcome goes back to idle after four seconds; a newer one wins. */
export function useActionStatus(): [ActionStatus, (s: ActionStatus) => void] {
  const [status, setStatus] = useState<ActionStatus>("idle");
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const set = useCallback((s: ActionStatus) => {
    if (timer.current) clearTimeout(timer.current);
    timer.current = null;
    setStatus(s);
    if (s !== "idle" && s !== "running") timer.current = setTimeout(() => setStatus("idle"), STATUS_SHOWN_MS);
  }, []);
  useEffect(
    () => () => {
      if (timer.current) clearTimeout(timer.current);
    },
    [],
  );
  return [status, set];
}

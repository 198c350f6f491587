import { useEffect, useRef } from "react";
import { createPoller, type PollOutcome } from "./poller";

/**
 * Asks `request` at once and then every `everyMs` while the component is mounted and the page
 * is visible; each outcome goes to `onOutcome`. Both may change between renders.
 */
export function usePoll<T>(request: () => Promise<T>, everyMs: number, onOutcome: (o: PollOutcome<T>) => void): void {
  const latest = useRef({ request, onOutcome });
  useEffect(() => {
    latest.current = { request, onOutcome };
  });
  useEffect(() => {
    const poller = createPoller<T>({
      request: () => latest.current.request(),
      onOutcome: (o) => latest.current.onOutcome(o),
      everyMs,
      isHidden: () => document.visibilityState === "hidden",
    });
    const onVisibility = () => poller.visibilityChanged();
    document.addEventListener("visibilitychange", onVisibility);
    poller.start();
    return () => {
      document.removeEventListener("visibilitychange", onVisibility);
      poller.stop();
    };
  }, [everyMs]);
}

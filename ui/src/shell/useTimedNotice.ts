import { useCallback, useEffect, useRef, useState } from "react";

export const SUCCESS_NOTICE_MS = 6000;

type Hold = (held: boolean) => void;

/**
 * A success message that disappears 6000 ms after it appears; a newer one replaces it. While
 * held (pointer over it or focus inside, so its action can be reached) it stays, and it gets its
 * full time again once let go.
 */
export function useTimedNotice(): [string | null, (message: string | null) => void, Hold] {
  const [message, setMessage] = useState<string | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const held = useRef(false);
  const stop = () => {
    if (timer.current) clearTimeout(timer.current);
    timer.current = null;
  };
  const arm = useCallback(() => {
    stop();
    if (!held.current) timer.current = setTimeout(() => setMessage(null), SUCCESS_NOTICE_MS);
  }, []);
  const show = useCallback(
    (m: string | null) => {
      // A new message starts with its full time; the control that held the last one may be gone.
      held.current = false;
      setMessage(m);
      if (m === null) stop();
      else arm();
    },
    [arm],
  );
  const hold = useCallback(
    (h: boolean) => {
      if (held.current === h) return;
      held.current = h;
      if (h) stop();
      else arm();
    },
    [arm],
  );
  useEffect(() => stop, []);
  return [message, show, hold];
}

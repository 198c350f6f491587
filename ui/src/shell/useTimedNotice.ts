import { useCallback, useEffect, useRef, useState } from "react";

export const SUCCESS_NOTICE_MS = 6000;

/** A success message that disappears 6000 ms after it appears; a newer one replaces it. */
export function useTimedNotice(): [string | null, (message: string | null) => void] {
  const [message, setMessage] = useState<string | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const show = useCallback((m: string | null) => {
    if (timer.current) clearTimeout(timer.current);
    timer.current = null;
    setMessage(m);
    if (m !== null) timer.current = setTimeout(() => setMessage(null), SUCCESS_NOTICE_MS);
  }, []);
  useEffect(
    () => () => {
      if (timer.current) clearTimeout(timer.current);
    },
    [],
  );
  return [message, show];
}

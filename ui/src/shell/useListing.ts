// A view's listing: asked at mount, again on "Try again" and whenever `fetch` changes (a view
// makes it anew when what it asks for changes); only the latest request's answer is taken.
// The list stays on screen while it is asked again, and the view may change it in between.
import { useCallback, useEffect, useState, type SetStateAction } from "react";
import { errorText } from "./describeError";

export type ListingStatus = "loading" | "ready" | "error";

export function useListing<T>(fetch: () => Promise<T>, initial: T) {
  const [status, setStatus] = useState<ListingStatus>("loading");
  const [value, setValue] = useState<T>(initial);
  const [error, setError] = useState("");
  const [attempt, setAttempt] = useState(0);

  useEffect(() => {
    let live = true;
    fetch().then(
      (v) => {
        if (!live) return;
        setValue(v);
        setStatus("ready");
      },
      (e: unknown) => {
        if (!live) return;
        setError(errorText(e));
        setStatus("error");
      },
    );
    return () => {
      live = false;
    };
  }, [fetch, attempt]);

  const reload = useCallback(() => {
    setStatus("loading");
    setError("");
    setAttempt((n) => n + 1);
  }, []);

  const set = useCallback((next: SetStateAction<T>) => setValue(next), []);

  return { status, value, error, reload, set };
}

// A view's listing: asked at mount, again on "Try again" and whenever `fetch` changes (a view
// makes it anew when what it asks for changes); only the latest request's answer is taken.
// The list stays on screen while it is asked again, and the view may change it in between.
import { useCallback, useEffect, useState } from "react";
import { errorText } from "./describeError";

export type ListingStatus = "loading" | "ready" | "error";

/**
 * The listing's requests alone, for a view whose own reducer holds the list: each answer goes to
 * `take`, which must stay the same function (one made once over the reducer's dispatch).
 */
export function useListingInto<T>(fetch: () => Promise<T>, take: (value: T) => void) {
  const [status, setStatus] = useState<ListingStatus>("loading");
  const [error, setError] = useState("");
  const [attempt, setAttempt] = useState(0);

  useEffect(() => {
    let live = true;
    fetch().then(
      (v) => {
        if (!live) return;
        take(v);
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
  }, [fetch, take, attempt]);

  const reload = useCallback(() => {
    setStatus("loading");
    setError("");
    setAttempt((n) => n + 1);
  }, []);

  return { status, error, reload };
}

export function useListing<T>(fetch: () => Promise<T>, initial: T) {
  const [value, setValue] = useState<T>(initial);
  return { ...useListingInto(fetch, setValue), value, set: setValue };
}

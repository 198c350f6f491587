import { useEffect, useRef, type RefObject } from "react";

/** A flag that turns false when the view is left, so late results can be dropped. */
export function useMounted(): RefObject<boolean> {
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);
  return mounted;
}

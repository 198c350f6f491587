import { useLayoutEffect, useRef } from "react";
import { giveFocusBack, placeOf, type FocusPlace } from "../focusPlace";

/**
 * Remembers the control that had focus when an overlay opened, and hands focus back to it (or
 * to its place, when it went away meanwhile) however the overlay closes. Pass the result as
 * the overlay's close-auto-focus handler.
 */
export function useReturnFocus(open: boolean): (e: Event) => void {
  const opener = useRef<{ el: Element | null; place: FocusPlace | null }>({ el: null, place: null });
  // A layout effect runs before the overlay's own effects move focus inside it.
  useLayoutEffect(() => {
    if (!open) return;
    const el = document.activeElement;
    opener.current = { el, place: el ? placeOf(el) : null };
  }, [open]);
  return (e: Event) => {
    e.preventDefault();
    const { el, place } = opener.current;
    opener.current = { el: null, place: null };
    giveFocusBack(el, place);
  };
}

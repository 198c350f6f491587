import type { KeyboardEvent } from "react";

/** Enter or Space on the element itself (not on a control inside it) runs `activate`, as on a native button. */
export function activateOnKey(activate: () => void) {
  return (e: KeyboardEvent<HTMLElement>) => {
    if (e.target !== e.currentTarget) return;
    if (e.key === "Enter" || e.key === " ") {
      e.preventDefault();
      activate();
    }
  };
}

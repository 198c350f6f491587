import { useEffect } from "react";

/** Command-K or Control-K (Option not held) toggles the palette, for the frame's whole life. */
export function isPaletteShortcut(e: Pick<KeyboardEvent, "metaKey" | "ctrlKey" | "altKey" | "key">): boolean {
  return (e.metaKey || e.ctrlKey) && !e.altKey && e.key.toLowerCase() === "k";
}

export function usePaletteShortcut(toggle: () => void): void {
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (!isPaletteShortcut(e)) return;
      e.preventDefault();
      toggle();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [toggle]);
}

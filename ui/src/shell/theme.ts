// The theme store: the stored mode, whether the page is dark, and subscribers that follow both.
import { STORAGE_KEYS, readStored, writeStored } from "./storage";

export type ThemeMode = "light" | "dark" | "system";
export type ThemeState = { mode: ThemeMode; dark: boolean };

export function parseThemeMode(raw: string | null): ThemeMode {
  return raw === "light" || raw === "dark" || raw === "system" ? raw : "dark";
}

export function isDark(mode: ThemeMode, systemDark: boolean): boolean {
  return mode === "dark" || (mode === "system" && systemDark);
}

function systemPrefersDark(): boolean {
  try {
    return globalThis.matchMedia?.("(prefers-color-scheme: dark)").matches ?? false;
  } catch {
    return false;
  }
}

type Listener = (s: ThemeState) => void;

let mode: ThemeMode = parseThemeMode(readStored(STORAGE_KEYS.theme));
let state: ThemeState = { mode, dark: isDark(mode, systemPrefersDark()) };
const listeners = new Set<Listener>();

function apply(): void {
  state = { mode, dark: isDark(mode, systemPrefersDark()) };
  if (typeof document !== "undefined") document.documentElement.classList.toggle("dark", state.dark);
  for (const l of listeners) l(state);
}

export const themeStore = {
  get(): ThemeState {
    return state;
  },
  set(next: ThemeMode): void {
    mode = next;
    writeStored(STORAGE_KEYS.theme, next);
    apply();
  },
  subscribe(l: Listener): () => void {
    listeners.add(l);
    return () => listeners.delete(l);
  },
  /** Main window start: apply the stored mode and follow the system appearance while in "system". */
  start(): void {
    apply();
    try {
      globalThis.matchMedia?.("(prefers-color-scheme: dark)").addEventListener("change", () => {
        if (mode === "system") apply();
      });
    } catch {
      // No media queries: the stored mode alone decides.
    }
  },
};

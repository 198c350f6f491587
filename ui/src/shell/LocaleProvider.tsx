import { createContext, useCallback, useContext, useEffect, useMemo, useState, type ReactNode } from "react";
import type { Dict, Locale } from "./dictionary";
import { applyLocale, currentLocale } from "./locale";
import { platformText, type PlatformOverrides } from "./platform";

type LocaleState = { locale: Locale; setLocale: (l: Locale) => void };

const LocaleContext = createContext<LocaleState | null>(null);

export function LocaleProvider({ children }: { children: ReactNode }) {
  const [locale, setState] = useState<Locale>(currentLocale);
  const setLocale = useCallback((l: Locale) => {
    applyLocale(l);
    setState(l);
  }, []);
  useEffect(() => {
    document.documentElement.lang = locale;
  }, [locale]);
  const value = useMemo(() => ({ locale, setLocale }), [locale, setLocale]);
  return <LocaleContext.Provider value={value}>{children}</LocaleContext.Provider>;
}

export function useLocale(): LocaleState {
  const ctx = useContext(LocaleContext);
  if (ctx === null) throw new Error("useLocale must be used within a LocaleProvider");
  return ctx;
}

/**
 * The side of a dictionary for the current language; with `linux`, the entries that read
 * differently under the Linux profile replace the others there.
 */
export function useText<T>(dict: Dict<T>, linux?: PlatformOverrides<T>): T {
  const { locale } = useLocale();
  return useMemo(() => platformText(dict, locale, linux), [dict, locale, linux]);
}

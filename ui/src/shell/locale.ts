// The language store's module-level part: the current language that code outside components
// (formatters, describeError) reads, kept in step by the provider's setter.
import type { Locale } from "./dictionary";
import { STORAGE_KEYS, readStored, writeStored } from "./storage";

/** "en" unless the stored value is exactly "fr"; the system language is not consulted. */
export function readStoredLocale(): Locale {
  return readStored(STORAGE_KEYS.locale) === "fr" ? "fr" : "en";
}

let current: Locale = readStoredLocale();

export function currentLocale(): Locale {
  return current;
}

/** Updates the module copy, the stored value and the root element's lang attribute. */
export function applyLocale(locale: Locale): void {
  current = locale;
  writeStored(STORAGE_KEYS.locale, locale);
  if (typeof document !== "undefined") document.documentElement.lang = locale;
}

/** For tests: set the module copy without touching storage or the document. */
export function setLocaleForTests(locale: Locale): void {
  current = locale;
}

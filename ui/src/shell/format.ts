// Formatters shared by every view. They read the module-level language unless one is given.
import type { Locale } from "./dictionary";
import { currentLocale } from "./locale";

const UNITS: Record<Locale, readonly string[]> = {
  en: ["B", "KB", "MB", "GB", "TB", "PB"],
  fr: ["o", "Ko", "Mo", "Go", "To", "Po"],
};

function decimalSeparator(text: string, locale: Locale): string {
  return locale === "fr" ? text.replace(".", ",") : text;
}

/** Decimal units (1000, not 1024); the unit is chosen before rounding, so 999,999 B is "1000 KB". */
export function formatBytes(bytes: number, locale: Locale = currentLocale()): string {
  const units = UNITS[locale];
  if (!Number.isFinite(bytes) || bytes <= 0) return `0 ${units[0]}`;
  let value = bytes;
  let unit = 0;
  while (value >= 1000 && unit < units.length - 1) {
    value /= 1000;
    unit += 1;
  }
  const digits = value >= 100 || unit === 0 ? 0 : 1;
  return `${decimalSeparator(value.toFixed(digits), locale)} ${units[unit]}`;
}

/** A value already in percent: 42% in English, 42 % in French. */
export function formatPercent(value: number, decimals = 0, locale: Locale = currentLocale()): string {
  const sign = locale === "fr" ? " %" : "%";
  if (!Number.isFinite(value)) return `0${sign}`;
  return `${decimalSeparator(value.toFixed(decimals), locale)}${sign}`;
}

export function formatUptime(seconds: number, locale: Locale = currentLocale()): string {
  const s = Number.isFinite(seconds) && seconds > 0 ? seconds : 0;
  const hours = Math.floor(s / 3600);
  const minutes = Math.floor((s % 3600) / 60);
  const days = Math.floor(hours / 24);
  if (locale === "fr") {
    if (days > 0) return `${days} j ${hours % 24} h`;
    if (hours > 0) return `${hours} h ${minutes} min`;
    return `${minutes} min`;
  }
  if (days > 0) return `${days}d ${hours % 24}h`;
  if (hours > 0) return `${hours}h ${minutes}m`;
  return `${minutes}m`;
}

const COUNT_LOCALE: Record<Locale, string> = { en: "en-US", fr: "fr-FR" };

// Building an Intl formatter costs far more than using one: lists of thousands of rows reuse them.
const countFormats = new Map<Locale, Intl.NumberFormat>();
const dateFormats = new Map<Locale, Intl.DateTimeFormat>();

/** A count with the language's grouping. */
export function formatCount(n: number, locale: Locale = currentLocale()): string {
  let f = countFormats.get(locale);
  if (!f) countFormats.set(locale, (f = new Intl.NumberFormat(COUNT_LOCALE[locale])));
  return f.format(n);
}

/** A date (whole seconds since 1970) in the platform's medium style. */
export function formatDate(epochSecs: number, locale: Locale = currentLocale()): string {
  let f = dateFormats.get(locale);
  if (!f) dateFormats.set(locale, (f = new Intl.DateTimeFormat(locale, { dateStyle: "medium" })));
  return f.format(new Date(epochSecs * 1000));
}

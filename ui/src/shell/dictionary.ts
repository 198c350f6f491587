// Text dictionaries: every component that shows text owns one, with an "en" side and an "fr"
// side of the same shape. The second side is checked against the first at compile time.

export type Locale = "en" | "fr";

export const LOCALES: readonly Locale[] = ["en", "fr"];

export type Dict<T> = { readonly en: T; readonly fr: T };

export function defineDict<T>(d: { en: T; fr: NoInfer<T> }): Dict<T> {
  return d;
}

/** Plural ending only above one: 0 and 1 take the singular. */
export function plural(count: number, one: string, many: string): string {
  return count > 1 ? many : one;
}

// The platform profile the back end runs ("macos" or "linux"), learned once before the page is
// drawn; texts that differ by profile are picked with `onPlatform`.
import type { Dict, Locale } from "./dictionary";

export type Platform = "macos" | "linux";

/** A text (or any value) per profile. */
export type PerPlatform<T> = { readonly macos: T; readonly linux: T };

let current: Platform = "macos";

/** "linux" only for exactly that answer; anything else keeps the Parts' own (macOS) profile. */
export function parsePlatform(raw: unknown): Platform {
  return raw === "linux" ? "linux" : "macos";
}

export function currentPlatform(): Platform {
  return current;
}

/** The value for the profile (the current one unless given). */
export function onPlatform<T>(value: PerPlatform<T>, platform: Platform = current): T {
  return value[platform];
}

/**
 * Asks the back end once (its diagnostics carry the profile) and keeps the answer, also as the
 * root element's data-platform. A failed or slow answer leaves the page on the macOS profile
 * rather than holding it back.
 */
export async function learnPlatform(diagnostics: () => Promise<unknown>, waitMs = 2000): Promise<Platform> {
  const answer = await Promise.race([
    diagnostics().then(
      (d) => parsePlatform((d as { platform?: unknown } | null)?.platform),
      () => current,
    ),
    new Promise<Platform>((done) => setTimeout(() => done(current), waitMs)),
  ]);
  current = answer;
  if (typeof document !== "undefined") document.documentElement.dataset.platform = answer;
  return answer;
}

/** For tests: set the profile without asking the back end. */
export function setPlatformForTests(platform: Platform): void {
  current = platform;
}

/** The entries of a dictionary side that read differently on Linux (whole values, not merged deeper). */
export type PlatformOverrides<T> = { readonly en: Partial<T>; readonly fr: Partial<T> };

/** Linux wording for some entries of `dict`; the type checks each against the dictionary's own. */
export function defineLinuxText<T>(_dict: Dict<T>, overrides: { en: Partial<NoInfer<T>>; fr: Partial<NoInfer<T>> }) {
  return overrides as PlatformOverrides<T>;
}

/** One side of a dictionary with the profile's wording: the Linux entries over the others. */
export function platformText<T>(
  dict: Dict<T>,
  locale: Locale,
  linux?: PlatformOverrides<T>,
  platform: Platform = current,
): T {
  const side = dict[locale];
  if (platform !== "linux" || !linux) return side;
  return { ...side, ...linux[locale] };
}

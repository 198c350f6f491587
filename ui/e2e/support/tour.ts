// Walks a view through both themes (axe-core on each state worth checking) and, when pictures
// are asked for (VORNIX_SHOTS=1), through both languages and both window sizes too.
import type { Page } from "playwright-core";
import { expectAccessible } from "./axe";
import { LANGS, THEMES, reloadWith, type Lang, type Theme } from "./prefs";
import { SHOTS, SHOT_SIZES, shoot } from "./screenshots";

export interface TourStep {
  (mark: (state: string, opts?: { axe?: boolean }) => Promise<void>, lang: Lang, theme: Theme): Promise<void>;
}

export interface TourOptions {
  /** Check accessibility in every language, not only English (pictures or not). */
  everyLang?: boolean;
  /** What shows once a reload is done, when it is not the frame (an overlay covering it). */
  ready?: string;
}

/**
 * For each combination: reload with the preferences, then run `steps`, which calls `mark` at
 * each state. `mark` checks accessibility once per theme (English unless `everyLang`, first size)
 * and takes a picture whenever pictures are on. A state held open on purpose (an answer kept
 * back to show progress) is marked with `{ axe: false }`: the check must not race its release.
 * Without pictures only the combinations that are checked are visited. The page ends in the
 * last combination (light; French when every language is walked), at the size it had.
 */
export async function tour(page: Page, view: string, steps: TourStep, opts: TourOptions = {}): Promise<void> {
  const sizes = SHOTS ? SHOT_SIZES : [null];
  const langs = SHOTS || opts.everyLang ? LANGS : (["en"] as const);
  const size0 = page.viewportSize();
  for (const theme of THEMES) {
    for (const lang of langs) {
      for (const [i, size] of sizes.entries()) {
        if (size) await page.setViewportSize(size);
        await reloadWith(page, { theme, lang }, opts.ready);
        const check = (lang === "en" || opts.everyLang === true) && i === 0;
        await steps(
          async (state, o) => {
            if (check && o?.axe !== false) await expectAccessible(page, `${view} ${state} (${theme}, ${lang})`);
            await shoot(page, view, state, theme, lang);
          },
          lang,
          theme,
        );
      }
    }
  }
  // The window as the flow had it, for the tests after this one.
  if (SHOTS && size0) await page.setViewportSize(size0);
}

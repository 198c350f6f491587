// Walks a view through both themes (axe-core on each state worth checking) and, when pictures
// are asked for (VORNIX_SHOTS=1), through both languages and both window sizes too.
import type { Page } from "playwright-core";
import { expectAccessible } from "./axe";
import { LANGS, THEMES, reloadWith, type Lang, type Theme } from "./prefs";
import { SHOTS, SHOT_SIZES, shoot } from "./screenshots";

export interface TourStep {
  (mark: (state: string) => Promise<void>, lang: Lang): Promise<void>;
}

/**
 * For each combination: reload with the preferences, then run `steps`, which calls `mark` at
 * each state. `mark` checks accessibility once per theme (English, first size) and takes a
 * picture whenever pictures are on.
 */
export async function tour(page: Page, view: string, steps: TourStep): Promise<void> {
  const sizes = SHOTS ? SHOT_SIZES : [null];
  for (const theme of THEMES) {
    for (const lang of SHOTS ? LANGS : (["en"] as const)) {
      for (const [i, size] of sizes.entries()) {
        if (size) await page.setViewportSize(size);
        await reloadWith(page, { theme, lang });
        const check = lang === "en" && i === 0;
        await steps(async (state) => {
          if (check) await expectAccessible(page, `${view} ${state} (${theme})`);
          await shoot(page, view, state, theme as Theme, lang);
        }, lang);
      }
    }
  }
}

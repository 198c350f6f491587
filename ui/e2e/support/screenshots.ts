// Pictures for looking at a view: both themes, both languages, 1280×800 and 900×600, into
// test-results/screenshots/<view>/. Only with VORNIX_SHOTS=1 (npm run screenshots); a flow calls
// `shoot` at each state worth seeing and it does nothing otherwise.
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import type { Lang, Theme } from "./prefs";

export const SHOTS = process.env.VORNIX_SHOTS === "1";
export const SHOT_SIZES = [
  { width: 1280, height: 800 },
  { width: 900, height: 600 },
] as const;

export const SHOT_DIR = join(import.meta.dirname, "../../test-results/screenshots");

/** Saves the page as <view>/<state>-<theme>-<lang>-<w>x<h>.png once animations have settled. */
export async function shoot(page: Page, view: string, state: string, theme: Theme, lang: Lang): Promise<void> {
  if (!SHOTS) return;
  const size = page.viewportSize() ?? { width: 0, height: 0 };
  const dir = join(SHOT_DIR, view);
  mkdirSync(dir, { recursive: true });
  await page.waitForTimeout(400);
  await page.screenshot({ path: join(dir, `${state}-${theme}-${lang}-${size.width}x${size.height}.png`) });
}

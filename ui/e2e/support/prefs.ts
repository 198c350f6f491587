// The page's stored preferences, set before a (re)load so the frame starts in them.
import type { Page } from "playwright-core";

export type Theme = "light" | "dark";
export type Lang = "en" | "fr";

export const THEMES: readonly Theme[] = ["dark", "light"];
export const LANGS: readonly Lang[] = ["en", "fr"];

/** Stores theme and language, reloads, and waits for the frame (or for `ready`, what covers it). */
export async function reloadWith(page: Page, prefs: { theme?: Theme; lang?: Lang }, ready = "[data-current-view]"): Promise<void> {
  await page.evaluate(({ theme, lang }) => {
    if (theme) localStorage.setItem("vornix-theme", theme);
    if (lang) localStorage.setItem("vornix.locale", lang);
  }, prefs);
  await page.reload();
  await page.locator(ready).waitFor();
}

/** Clicks a sidebar entry by its view id, whatever the language. */
export async function openView(page: Page, id: string): Promise<void> {
  await page.locator(`aside button[data-view="${id}"]`).click();
  await page.locator(`[data-current-view="${id}"]`).waitFor();
}

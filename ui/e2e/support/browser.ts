// Debian's Chromium through playwright-core: headless, no network services. One browser per
// flow file, started on first use; each `openBrowser` is a fresh context in it (its own storage,
// cache, cookies and permissions), which costs a fraction of starting Chromium again.
import { chromium, type Browser as Chromium, type BrowserContext, type Page } from "playwright-core";
import { afterAll } from "vitest";

export const CHROMIUM_FLAGS = [
  "--headless",
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

export interface Browser {
  context: BrowserContext;
  page: Page;
  close: () => Promise<void>;
}

let running: Promise<Chromium> | null = null;

function chromiumForThisFile(): Promise<Chromium> {
  running ??= chromium
    .launch({ executablePath: process.env.VORNIX_CHROMIUM ?? "/usr/bin/chromium", headless: true, args: CHROMIUM_FLAGS })
    .catch((e: unknown) => {
      running = null;
      throw e;
    });
  return running;
}

// Registered while the flow file that imports this is collected, so it runs after that file.
afterAll(async () => {
  const b = running;
  running = null;
  await (await b?.catch(() => null))?.close();
});

export async function openBrowser(size = { width: 1100, height: 720 }): Promise<Browser> {
  const context = await (await chromiumForThisFile()).newContext({ viewport: size, locale: "en-US", colorScheme: "dark" });
  const page = await context.newPage();
  return { context, page, close: () => context.close() };
}

/** Presses Tab until the focused element matches, or fails after `max` presses. */
export async function tabTo(page: Page, selector: string, max = 60): Promise<void> {
  for (let i = 0; i < max; i += 1) {
    if (await page.evaluate((sel) => document.activeElement?.matches(sel) ?? false, selector)) return;
    await page.keyboard.press("Tab");
  }
  throw new Error(`keyboard focus never reached ${selector}`);
}

// Makes the page believe its window was hidden or shown again, as the desktop shell reports it.
export async function setPageHidden(page: Page, hidden: boolean): Promise<void> {
  await page.evaluate((h) => {
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

// The Disk Map against a real `vornix --serve`: scan, drill down, move to the Trash through the
// action bar (by keyboard), the out-of-scope refusal, and Cancel on a large tree. The file
// system is checked after each flow.
import { existsSync, lstatSync, rmSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterEach, describe, expect, it } from "vitest";
import { expectAccessible } from "./support/axe";
import { openBrowser, tabTo, type Browser } from "./support/browser";
import { MAP, diskMapHome, findInTrash, largeHome } from "./support/diskHomes";
import { LANGS, THEMES, openView, reloadWith } from "./support/prefs";
import { shoot } from "./support/screenshots";
import { haveBinary, serve, type Served } from "./support/server";

const skip = !haveBinary();
if (skip) console.warn("Disk Map flows skipped: no vornix binary (set VORNIX_BIN)");

let served: Served[] = [];
let owned: string[] = [];
let browser: Browser | null = null;

async function start(home: string, own = true): Promise<{ s: Served; page: Page }> {
  const s = await serve(home);
  served.push(s);
  if (own) owned.push(home);
  browser = await openBrowser();
  const page = browser.page;
  await page.goto(s.url);
  await openView(page, "space-lens");
  return { s, page };
}

async function scan(page: Page): Promise<void> {
  await page.getByTestId("lens-scan").click();
  await page.locator('[data-status="ready"]').waitFor({ timeout: 120_000 });
}

const tile = (page: Page, path: string) => page.locator(`[role="option"][data-path="${path}"]`);

afterEach(async () => {
  await browser?.close();
  browser = null;
  for (const s of served) await s.stop();
  for (const h of owned) rmSync(h, { recursive: true, force: true });
  served = [];
  owned = [];
});

describe.skipIf(skip)("Disk Map", () => {
  it("shows Movies, drills in by keyboard and moves the film to the Trash", { timeout: 300_000 }, async () => {
    const { s, page } = await start(diskMapHome());
    const movies = join(s.home, "Movies");
    const movie = join(s.home, MAP.movie);
    const ino = lstatSync(movie).ino;
    await scan(page);
    await tile(page, movies).waitFor();
    for (const theme of THEMES) {
      await page.evaluate((t) => document.documentElement.classList.toggle("dark", t === "dark"), theme);
      await expectAccessible(page, `Disk Map ready (${theme})`);
    }

    // Into the map with Tab, along the tiles with the arrows, Enter opens the folder.
    await tabTo(page, '[role="option"]');
    for (let i = 0; i < 4 && !(await page.evaluate((p) => document.activeElement?.getAttribute("data-path") === p, movies)); i += 1) {
      await page.keyboard.press("ArrowRight");
    }
    expect(await page.evaluate(() => document.activeElement?.getAttribute("data-path"))).toBe(movies);
    await page.keyboard.press("Enter");
    await tile(page, movie).waitFor();
    expect(await page.getByRole("navigation", { name: "Folder path" }).getByRole("button").allInnerTexts()).toEqual(["Home folder", "Movies"]);

    // Space selects; the action bar's Trash asks first.
    await tabTo(page, `[data-path="${movie}"]`);
    await page.keyboard.press("Space");
    expect(await tile(page, movie).getAttribute("aria-selected")).toBe("true");
    await tabTo(page, '[data-testid="lens-trash"]');
    await page.keyboard.press("Enter");
    const dialog = page.getByRole("alertdialog");
    await expect.poll(() => dialog.innerText()).toContain("holiday.mov will be moved to the Trash.");
    await expectAccessible(page, "Disk Map confirmation");
    await dialog.getByRole("button", { name: /^Move / }).click();

    await expect
      .poll(() => page.locator('[data-notice="success"] [data-notice-message]').innerText(), { timeout: 20_000 })
      .toMatch(/^62\.9 MB moved to the Trash — restorable at any time\.$/);
    expect(await tile(page, movie).count()).toBe(0);
    await page.getByText("Nothing ≥ 50 MB here").waitFor();
    expect(existsSync(movie)).toBe(false);
    expect(findInTrash(s.home, ino)).toHaveLength(1);

    // Undo, by keyboard: the film is back in place and the folder, read again, shows it.
    await tabTo(page, '[data-notice="success"] [data-testid="undo-trash"]');
    await page.keyboard.press("Enter");
    await tile(page, movie).waitFor({ timeout: 20_000 });
    expect(await page.locator('[data-notice="success"] [data-notice-message]').innerText()).toBe("Put back: holiday.mov.");
    // The button is gone; keyboard focus stays on the notice that tells the outcome.
    expect(await page.evaluate(() => document.activeElement?.getAttribute("data-notice"))).toBe("success");
    expect(lstatSync(movie).ino).toBe(ino);
    expect(findInTrash(s.home, ino)).toHaveLength(0);
  });

  it("refuses a protected item with the out-of-scope notice and moves nothing", { timeout: 300_000 }, async () => {
    const { s, page } = await start(diskMapHome());
    const pictures = join(s.home, "Pictures");
    const library = join(s.home, MAP.protectedLibrary);
    const file = join(s.home, MAP.protectedFile);
    await scan(page);
    await tile(page, pictures).dblclick();
    await tile(page, library).click();
    await page.getByTestId("lens-trash").click();
    await page.getByRole("alertdialog").getByRole("button", { name: /^Move / }).click();
    await expect
      .poll(() => page.locator('[data-notice="error"]').innerText(), { timeout: 20_000 })
      .toBe(
        "“Photos Library.photoslibrary” is outside Vornix's safe deletion scope — use “Reveal in Finder” to delete it yourself.",
      );
    expect(await tile(page, library).count()).toBe(1);
    expect(existsSync(file)).toBe(true);
    expect(findInTrash(s.home, lstatSync(file).ino)).toHaveLength(0);
  });

  it("returns to idle within a second of Cancel during a scan of a large tree", { timeout: 600_000 }, async () => {
    const { page } = await start(largeHome(), false);
    const answer = page.waitForResponse((r) => r.url().includes("/ipc/scan_disk_usage"), { timeout: 120_000 });
    await page.getByTestId("lens-scan").click();
    await page.getByTestId("lens-scanning").waitFor();
    // Timed inside the page, from the click on Cancel to the idle screen, so that the test
    // driver's own delays on a busy machine do not count.
    await page.evaluate(() => {
      const w = window as unknown as { __cancelMs?: number };
      const button = document.querySelector('[data-testid="lens-cancel"]');
      button?.addEventListener(
        "click",
        () => {
          const t0 = performance.now();
          const seen = new MutationObserver(() => {
            if (document.querySelector('[data-status="idle"]')) {
              w.__cancelMs = performance.now() - t0;
              seen.disconnect();
            }
          });
          seen.observe(document.body, { subtree: true, childList: true, attributes: true, attributeFilter: ["data-status"] });
        },
        { capture: true, once: true },
      );
    });
    await page.getByTestId("lens-cancel").click();
    await page.locator('[data-status="idle"]').waitFor({ timeout: 5_000 });
    const elapsed = await page.evaluate(() => (window as unknown as { __cancelMs?: number }).__cancelMs ?? Infinity);
    // The walk itself stopped: the scan answered with the back end's cancel text.
    expect(await (await answer).json()).toBe("Scan annulé");
    expect(elapsed).toBeLessThan(1000);
    await page.getByText("Map your disk").waitFor();
  });
});

describe.skipIf(skip || process.env.VORNIX_SHOTS !== "1")("Disk Map screenshots", () => {
  it("idle, progress, results and confirmation in both themes and languages", { timeout: 900_000 }, async () => {
    const { s, page } = await start(diskMapHome());
    for (const size of [
      { width: 1280, height: 800 },
      { width: 900, height: 600 },
    ]) {
      await page.setViewportSize(size);
      for (const theme of THEMES) {
        for (const lang of LANGS) {
          await reloadWith(page, { theme, lang });
          await openView(page, "space-lens");
          await shoot(page, "space-lens", "idle", theme, lang);
          await page.route("**/ipc/scan_disk_usage", async (route) => {
            await new Promise((r) => setTimeout(r, 1500));
            // A reload during the pause ends the request; nothing to continue then.
            await route.continue().catch(() => undefined);
          });
          await page.getByTestId("lens-scan").click();
          await page.getByTestId("lens-scanning").waitFor();
          await shoot(page, "space-lens", "progress", theme, lang);
          await page.locator('[data-status="ready"]').waitFor({ timeout: 120_000 });
          await page.unroute("**/ipc/scan_disk_usage");
          await tile(page, join(s.home, "Movies")).click();
          await tile(page, join(s.home, "Pictures")).hover();
          await shoot(page, "space-lens", "results", theme, lang);
          await page.getByTestId("lens-trash").click();
          await page.getByRole("alertdialog").waitFor();
          await shoot(page, "space-lens", "confirm", theme, lang);
          await page.keyboard.press("Escape");
          // The film goes to the Trash and comes back with Undo.
          const movie = join(s.home, MAP.movie);
          await tile(page, join(s.home, "Movies")).dblclick();
          await tile(page, movie).click();
          await page.getByTestId("lens-trash").click();
          await page.getByRole("alertdialog").getByRole("button").last().click();
          const undo = page.locator('[data-notice="success"]').getByTestId("undo-trash");
          await undo.waitFor({ timeout: 20_000 });
          await page.locator('[data-notice="success"]').hover();
          await shoot(page, "space-lens", "moved", theme, lang);
          await undo.click();
          await tile(page, movie).waitFor({ timeout: 20_000 });
          await shoot(page, "space-lens", "put-back", theme, lang);
        }
      }
    }
  });
});

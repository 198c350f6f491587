// The Disk Map against a real `vornix --serve`: scan, drill down, move to the Trash through the
// action bar (by keyboard), the out-of-scope refusal, and Cancel on a large tree. The file
// system is checked after each flow.
import { existsSync, lstatSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { expectAccessible, expectAccessibleInThemes } from "./support/axe";
import { tabTo } from "./support/browser";
import { LARGE_HOME, MAP, diskMapHome, findInTrash, largeHome } from "./support/diskHomes";
import { flowsForTests } from "./support/flow";
import { delayAnswers } from "./support/ipcRoute";
import { openView } from "./support/prefs";
import { SHOTS } from "./support/screenshots";
import { haveBinary } from "./support/server";
import { tour } from "./support/tour";
import { confirmAndHoldUndo } from "./support/undoNotice";

const skip = !haveBinary();
if (skip) console.warn("Disk Map flows skipped: no vornix binary (set VORNIX_BIN)");

const startFlow = flowsForTests();
// The large tree is built once per machine and only read: it stays.
const start = (home: string) => startFlow({ home, keepHome: home === LARGE_HOME, view: "space-lens" });

async function scan(page: Page): Promise<void> {
  await page.getByTestId("lens-scan").click();
  await page.locator('[data-status="ready"]').waitFor({ timeout: 120_000 });
}

const tile = (page: Page, path: string) => page.locator(`[role="option"][data-path="${path}"]`);

/** The map's painted pixel under the middle of a tile, with how many drawing surfaces the page holds. */
const paintedUnder = (page: Page, path: string) =>
  page.evaluate((p) => {
    const el = document.querySelector(`[role="option"][data-path="${p}"]`)!.getBoundingClientRect();
    const canvas = document.querySelector<HTMLCanvasElement>('[role="listbox"] canvas')!;
    const c = canvas.getBoundingClientRect();
    const scale = canvas.width / c.width;
    const x = Math.round((el.left + el.width / 2 - c.left) * scale);
    const y = Math.round((el.top + el.height / 2 - c.top) * scale);
    return { alpha: canvas.getContext("2d")!.getImageData(x, y, 1, 1).data[3], surfaces: document.querySelectorAll("canvas").length };
  }, path);

describe.skipIf(skip)("Disk Map", () => {
  it("shows Movies, drills in by keyboard and moves the film to the Trash", { timeout: 300_000 }, async () => {
    const { s, page } = await start(diskMapHome());
    const movies = join(s.home, "Movies");
    const movie = join(s.home, MAP.movie);
    const ino = lstatSync(movie).ino;
    await scan(page);
    await tile(page, movies).waitFor();
    expect(await paintedUnder(page, movies)).toEqual({ alpha: 255, surfaces: 1 });
    await expectAccessibleInThemes(page, "Disk Map ready");

    // Into the map with Tab, along the tiles with the arrows, Enter opens the folder.
    await tabTo(page, '[role="option"]');
    for (let i = 0; i < 4 && !(await page.evaluate((p) => document.activeElement?.getAttribute("data-path") === p, movies)); i += 1) {
      await page.keyboard.press("ArrowRight");
    }
    expect(await page.evaluate(() => document.activeElement?.getAttribute("data-path"))).toBe(movies);
    await page.keyboard.press("Enter");
    await tile(page, movie).waitFor();
    // The same surface, painted again for the folder.
    expect(await paintedUnder(page, movie)).toEqual({ alpha: 255, surfaces: 1 });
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
    const { page } = await start(largeHome());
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

describe.skipIf(skip || !SHOTS)("Disk Map screenshots", () => {
  it("idle, progress, results and confirmation in both themes and languages", { timeout: 900_000 }, async () => {
    const { s, page } = await start(diskMapHome());
    const movies = join(s.home, "Movies");
    const movie = join(s.home, MAP.movie);
    await tour(page, "space-lens", async (mark) => {
      await openView(page, "space-lens");
      await mark("idle");
      // Hold the scan's answer a moment so the progress can be seen.
      const release = await delayAnswers(page, "scan_disk_usage");
      await page.getByTestId("lens-scan").click();
      await page.getByTestId("lens-scanning").waitFor();
      // Held only for the picture: no check may race the answer's release.
      await mark("progress", { axe: false });
      await page.locator('[data-status="ready"]').waitFor({ timeout: 120_000 });
      await release();
      await tile(page, movies).click();
      await tile(page, join(s.home, "Pictures")).hover();
      await mark("results");
      await page.getByTestId("lens-trash").click();
      await page.getByRole("alertdialog").waitFor();
      await mark("confirm");
      await page.keyboard.press("Escape");
      // The film goes to the Trash and comes back with Undo.
      await tile(page, movies).dblclick();
      await tile(page, movie).click();
      await page.getByTestId("lens-trash").click();
      const undo = await confirmAndHoldUndo(page);
      await mark("moved");
      await undo.click();
      await tile(page, movie).waitFor({ timeout: 20_000 });
      await mark("put-back");
    });
  });
});

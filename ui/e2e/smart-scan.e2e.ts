// Smart Clean from button to Trash against a real `vornix --serve` on a fixture home.
import { existsSync, readFileSync, readdirSync, renameSync, rmSync, symlinkSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { expectAccessibleInThemes } from "./support/axe";
import { tabTo } from "./support/browser";
import { MAC, emptyHome, macHome } from "./support/fixtureHome";
import { flowsForTests } from "./support/flow";
import { haveBinary, missingCommands, serve, type Served } from "./support/server";

const NEEDED = ["run_smart_scan", "trash_paths", "record_cleaned", "get_trash_size"] as const;

// Which commands this binary lacks decides whether the flows can run at all.
let missing: string[] = [];
if (haveBinary()) {
  const probe = await serve(emptyHome());
  try {
    missing = await missingCommands(probe, NEEDED);
  } finally {
    await probe.stop();
    rmSync(probe.home, { recursive: true, force: true });
  }
}
const skipReason = !haveBinary()
  ? "no vornix binary (set VORNIX_BIN)"
  : missing.length > 0
    ? `the back end does not have ${missing.join(", ")} yet`
    : "";
if (skipReason) console.warn(`Smart Clean flows skipped: ${skipReason}`);

const startFlow = flowsForTests();

async function start(home: string, locale?: "fr", opts: { clock?: boolean } = {}): Promise<{ s: Served; page: Page }> {
  const { s, page } = await startFlow({
    home,
    prepare: async (page) => {
      // A page clock that runs on its own and can be moved ahead: waits the page times are skipped.
      if (opts.clock) await page.clock.install();
      if (locale) await page.addInitScript((l) => localStorage.setItem("vornix.locale", l), locale);
      // Remember every progress figure the scanning card shows.
      await page.addInitScript(() => {
        const w = window as unknown as { __progress: number[] };
        w.__progress = [];
        new MutationObserver(() => {
          const el = document.querySelector("[data-events]");
          if (el) w.__progress.push(Number(el.getAttribute("data-events")));
        }).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ["data-events"] });
      });
    },
  });
  await page.getByRole("button", { name: locale === "fr" ? "Nettoyage" : "Smart Clean" }).click();
  return { s, page };
}

async function scan(page: Page): Promise<void> {
  await page.getByTestId("scan-header").click();
  await page.locator('[data-status="results"]').waitFor({ timeout: 30_000 });
}

describe.skipIf(skipReason !== "")("Smart Clean", () => {
  it("scans with progress, cleans the chosen categories into the Trash and records the total", async () => {
    const { s, page } = await start(macHome());
    await page.getByText("Scan your Mac", { exact: true }).first().waitFor();
    await scan(page);

    const progress = await page.evaluate(() => (window as unknown as { __progress: number[] }).__progress);
    expect(Math.max(0, ...progress)).toBeGreaterThan(0);

    // Cleanable categories start ticked, list-only ones not, the Trash never.
    const check = (id: string) => page.locator(`[data-category="${id}"]`).first().getAttribute("data-check");
    expect(await check("system-caches")).toBe("all");
    expect(await check("installers")).toBe("none");
    expect(await page.locator('[data-category="trash"] [role="checkbox"]').count()).toBe(0);

    // Untick the browser caches: they stay where they are.
    const before = await page.getByTestId("headline-bytes").innerText();
    await page.locator('[data-category="browser-caches"] [role="checkbox"]').click();
    expect(await check("browser-caches")).toBe("none");
    const selected = await page.getByTestId("headline-bytes").innerText();
    expect(selected).not.toBe(before);

    // Open a block's detail panel.
    await page.locator('[data-category="system-caches"]').first().click();
    await expect.poll(() => page.getByTestId("detail-panel").innerText()).toContain("com.example.big");

    await page.getByTestId("clean-button").click();
    const dialog = page.getByRole("alertdialog");
    await expect.poll(() => dialog.innerText()).toContain("will be moved to the Trash");
    await dialog.getByRole("button", { name: `Move ${selected}` }).click();

    const notice = page.locator('[data-notice="success"] [data-notice-message]');
    await expect.poll(() => notice.innerText(), { timeout: 20_000 }).toBe(
      `${selected} moved to the Trash — recoverable at any time.`,
    );
    expect(await page.getByTestId("clean-button").innerText()).toBe("Moved to Trash ✓");
    expect(await page.getByTestId("headline-bytes").innerText()).toBe(selected);

    // The files really moved to the fixture's Trash; the unticked ones stayed.
    expect(existsSync(join(s.home, MAC.bigCache))).toBe(false);
    expect(existsSync(join(s.home, MAC.chrome))).toBe(true);
    expect(existsSync(join(s.home, MAC.installer))).toBe(true);
    const trash = readdirSync(join(s.home, ".local/share/Trash/files"));
    expect(trash).toContain("com.example.big");
    expect(trash).toContain("example.log");

    const stats = JSON.parse(
      readFileSync(join(s.home, ".local/share/app.vornix/reclaimed.json"), "utf8"),
    ) as { totalBytes: number; totalItems: number; sinceEpochSecs: number | null };
    expect(stats.totalItems).toBe(1 + MAC.smallCaches.length + 1 + 1); // caches, the log, npm
    expect(stats.totalBytes).toBeGreaterThan(8_000_000);
    expect(stats.sinceEpochSecs).not.toBeNull();

    // Leaving the view and coming back shows the same cleaned state.
    await page.getByRole("button", { name: "Overview" }).click();
    await page.getByRole("button", { name: "Smart Clean" }).click();
    expect(await page.getByTestId("clean-button").innerText()).toBe("Moved to Trash ✓");
  });

  it("puts the clean back with the notice's Undo, and says what came back", async () => {
    const { s, page } = await start(macHome(), undefined, { clock: true });
    await scan(page);
    await page.getByTestId("clean-button").click();
    await page.getByRole("alertdialog").getByRole("button", { name: /^Move / }).click();
    const notice = page.locator('[data-notice="success"]');
    const undo = notice.getByRole("button", { name: "Undo" });
    await undo.waitFor({ timeout: 20_000 });
    // Under the pointer the notice outlasts its 6 s, so the checks below can take their time.
    await notice.hover();
    await expectAccessibleInThemes(page, "Smart Clean's notice with Undo");
    await page.clock.runFor(6500);
    await undo.click();
    await expect.poll(() => notice.innerText(), { timeout: 20_000 }).toContain("Put back: ");
    expect(existsSync(join(s.home, MAC.bigCache, "blob.bin"))).toBe(true);
    expect(readdirSync(join(s.home, ".local/share/Trash/files"))).not.toContain("com.example.big");
    // Back on disk, so no longer shown as cleaned: the same choice can be cleaned again.
    expect(await page.getByTestId("clean-button").isEnabled()).toBe(true);
  });

  it("shows a refusal in French when an item became unsafe between scan and clean", async () => {
    const { s, page } = await start(macHome(), "fr");
    await scan(page);
    // The biggest cache is now a link into Documents: the cleanup rule judges its target.
    const big = join(s.home, MAC.bigCache);
    renameSync(big, `${big}.moved`);
    symlinkSync(join(s.home, "Documents/keep"), big);

    await page.getByTestId("clean-button").click();
    await page.getByRole("alertdialog").getByRole("button", { name: /^Déplacer / }).click();
    const error = page.locator('[data-notice="error"]');
    await expect.poll(() => error.innerText(), { timeout: 20_000 }).toContain(
      "La suppression a échoué : Refusé : chemin hors des emplacements autorisés",
    );
    expect(await error.innerText()).toContain(join(s.home, "Documents/keep"));
    // Nothing moved, the selection stays for another try.
    expect(existsSync(join(s.home, MAC.npm))).toBe(true);
    expect(await page.getByTestId("clean-button").isEnabled()).toBe(true);
  });

  it('shows "Nothing to clean" on an empty home', async () => {
    const { page } = await start(emptyHome());
    await scan(page);
    await page.getByText("Nothing to clean").waitFor();
    expect(await page.getByTestId("clean-button").count()).toBe(0);
  });

  it("is usable with the keyboard alone: scan, a block, its checkbox and the dialog", async () => {
    const { s, page } = await start(macHome());
    await page.locator("body").click({ position: { x: 600, y: 400 } });
    await tabTo(page, '[data-testid="scan-header"]');
    await page.keyboard.press("Enter");
    await page.locator('[data-status="results"]').waitFor({ timeout: 30_000 });

    await tabTo(page, '[data-category="system-caches"] [data-expand]');
    await page.keyboard.press("Enter");
    await page.getByTestId("detail-panel").waitFor();
    await page.keyboard.press(" ");
    expect(await page.getByTestId("detail-panel").count()).toBe(0);

    await tabTo(page, '[data-category="old-logs"] [role="checkbox"], [data-category="dev-files"] [role="checkbox"]');
    const id = await page.evaluate(
      () => document.activeElement?.closest("[data-category]")?.getAttribute("data-category") ?? "",
    );
    // Enter is not a checkbox's key; Space is.
    const before = await page.locator(`[data-category="${id}"]`).getAttribute("data-check");
    await page.keyboard.press("Enter");
    expect(await page.locator(`[data-category="${id}"]`).getAttribute("data-check")).toBe(before);
    await page.keyboard.press(" ");
    expect(await page.locator(`[data-category="${id}"]`).getAttribute("data-check")).toBe("none");
    // The checkbox does not expand its block.
    expect(await page.getByTestId("detail-panel").count()).toBe(0);

    await tabTo(page, '[data-testid="clean-button"]');
    await page.keyboard.press("Enter");
    await page.getByRole("alertdialog").waitFor();
    await page.keyboard.press("Escape");
    await expect.poll(() => page.getByRole("alertdialog").count()).toBe(0);

    await tabTo(page, '[data-testid="clean-button"]');
    await page.keyboard.press("Enter");
    await page.getByRole("alertdialog").waitFor();
    const focused = () => page.evaluate(() => document.activeElement?.textContent ?? "");
    await expect.poll(focused).toBe("Cancel");
    await page.keyboard.press("Tab");
    expect(await focused()).toMatch(/^Move /u);
    await page.keyboard.press("Enter");
    await page.locator('[data-notice="success"]').waitFor({ timeout: 20_000 });
    expect(existsSync(join(s.home, MAC.bigCache))).toBe(false);
  });

  it("passes axe-core in both themes: idle, results, the confirmation open", { timeout: 180_000 }, async () => {
    // Each state is checked in both themes switched in place: one scan serves both.
    const { page } = await start(macHome());
    await page.locator('[data-status="idle"]').waitFor();
    await expectAccessibleInThemes(page, "Smart Clean idle");
    await scan(page);
    await expectAccessibleInThemes(page, "Smart Clean results");
    await page.locator('[data-category="system-caches"]').first().click();
    await page.getByTestId("detail-panel").waitFor();
    await expectAccessibleInThemes(page, "Smart Clean with a block open");
    await page.getByTestId("clean-button").click();
    await page.getByRole("alertdialog").waitFor();
    await expectAccessibleInThemes(page, "Smart Clean's confirmation");
  });

  it("keeps the Clean button and its outcome in view at 1280×800", async () => {
    const { page } = await start(macHome());
    await page.setViewportSize({ width: 1280, height: 800 });
    await scan(page);
    const inView = async (testId: string) => {
      const box = await page.getByTestId(testId).boundingBox();
      return box !== null && box.y >= 0 && box.y + box.height <= 800;
    };
    expect(await inView("clean-button")).toBe(true);
    // Scrolled to the top or the bottom, the action bar stays on screen.
    await page.locator('[data-status="results"] .overflow-y-auto').evaluate((el) => el.scrollTo(0, el.scrollHeight));
    expect(await inView("clean-button")).toBe(true);
    await page.getByTestId("clean-button").click();
    await page.getByRole("alertdialog").getByRole("button", { name: /^Move / }).click();
    await page.locator('[data-notice="success"]').waitFor({ timeout: 20_000 });
    const notice = await page.locator('[data-notice="success"]').boundingBox();
    expect(notice !== null && notice.y >= 0 && notice.y + notice.height <= 800).toBe(true);
  });
});

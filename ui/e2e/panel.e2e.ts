// The menu-bar panel page at the panel window's size (380×600) against a real `vornix --serve`
// on a fixture home.
import type { Page, Request } from "playwright-core";
import { describe, expect, it } from "vitest";
import { expectAccessible } from "./support/axe";
import { setPageHidden } from "./support/browser";
import { macHome } from "./support/fixtureHome";
import { serverForFile } from "./support/flow";
import { argsOf, isCommand } from "./support/ipcRoute";
import { LANGS } from "./support/prefs";
import { shoot } from "./support/screenshots";
import { call, haveBinary } from "./support/server";

const PANEL = { width: 380, height: 600 };

const server = serverForFile(() => ({ home: macHome() }));

/** The panel page, with every command request it sends recorded. */
async function openPanel(lang: "en" | "fr" = "en", opts: { clock?: boolean } = {}): Promise<{ page: Page; sent: Request[] }> {
  const sent: Request[] = [];
  const page = await server.open({
    size: PANEL,
    prepare: async (page) => {
      // A page clock that runs on its own and can be moved ahead: waits the page times are skipped.
      if (opts.clock) await page.clock.install();
      page.on("request", (r) => {
        if (r.url().includes("/ipc/")) sent.push(r);
      });
      await page.addInitScript((l) => localStorage.setItem("vornix.locale", l), lang);
    },
    url: (url) => url.replace("/?", "/?window=tray&"),
    ready: '[data-testid="menu-bar-panel"]',
  });
  return { page, sent };
}

const count = (sent: Request[], name: string) => sent.filter((r) => isCommand(r.url(), name)).length;

describe.skipIf(!haveBinary())("menu-bar panel", () => {
  it("shows the disk, the figures and the Trash, always dark", async () => {
    const { page } = await openPanel();
    expect(await page.evaluate(() => document.documentElement.classList.contains("dark"))).toBe(true);
    await expect.poll(() => page.getByTestId("panel-memory").innerText()).not.toContain("—");
    const text = await page.getByTestId("menu-bar-panel").innerText();
    for (const label of ["Macintosh HD", "Memory", "Free up", "Processor", "Battery", "Trash", "Empty", "Scan your Mac", "Open Vornix"])
      expect(text).toContain(label);
    await expect.poll(() => page.getByTestId("panel-trash").innerText()).toMatch(/\d/u);
    const stats = (await call(server.s, "get_system_stats")).value as { battery: unknown; cpu: { temperatureC: number | null } };
    if (stats.battery === null) expect((await page.getByTestId("panel-battery").innerText()).match(/—/gu)).toHaveLength(2);
    expect(await page.getByTestId("panel-temperature").count()).toBe(stats.cpu.temperatureC === null ? 0 : 1);
    // The breakdown arrives (cached or measured) and fills the ring and its legend.
    await expect.poll(() => page.getByText(/free of/u).count(), { timeout: 30_000 }).toBe(1);
    expect(await page.getByTestId("panel-donut").evaluate((el) => getComputedStyle(el).backgroundImage)).toContain("conic-gradient");
  });

  it("refreshes the figures every 2 s and on focus, the breakdown at most once a minute", async () => {
    const { page, sent } = await openPanel();
    await expect.poll(() => count(sent, "refresh_disk_breakdown")).toBe(1);
    const stats0 = count(sent, "get_system_stats");
    await expect.poll(() => count(sent, "get_system_stats"), { timeout: 5000 }).toBeGreaterThanOrEqual(stats0 + 1);
    // Shown twice within a minute: the figures are read both times, the disk measured once.
    for (let i = 0; i < 2; i += 1) {
      const before = count(sent, "get_system_stats");
      const cached = count(sent, "get_disk_breakdown");
      await page.evaluate(() => window.dispatchEvent(new Event("focus")));
      await expect.poll(() => count(sent, "get_system_stats")).toBeGreaterThan(before);
      await expect.poll(() => count(sent, "get_disk_breakdown")).toBeGreaterThan(cached);
    }
    await page.waitForTimeout(300);
    expect(count(sent, "refresh_disk_breakdown")).toBe(1);
  });

  it("asks nothing while the panel is hidden and asks again at once when it is shown", async () => {
    const { page, sent } = await openPanel();
    await expect.poll(() => count(sent, "get_system_stats")).toBeGreaterThanOrEqual(1);
    await setPageHidden(page, true);
    await page.waitForTimeout(1000); // an answer already on its way may still arrive
    const before = count(sent, "get_system_stats");
    const trashBefore = count(sent, "get_trash_size");
    await page.waitForTimeout(4500);
    expect(count(sent, "get_system_stats")).toBe(before);
    expect(count(sent, "get_trash_size")).toBe(trashBefore);
    await setPageHidden(page, false);
    await expect.poll(() => count(sent, "get_system_stats"), { timeout: 1500 }).toBeGreaterThan(before);
  });

  it("empties the Trash only on a second press within 3 s", async () => {
    const { page, sent } = await openPanel("en", { clock: true });
    const empty = page.getByTestId("panel-trash").getByRole("button");
    await expect.poll(() => page.getByTestId("panel-trash").innerText()).toMatch(/\d/u);
    await empty.click();
    expect(await empty.innerText()).toBe("Confirm?");
    expect(await empty.getAttribute("data-armed")).toBe("true");
    await shoot(page, "panel", "armed", "dark", "en");
    await page.clock.runFor(4000);
    // Within a second: the moved clock disarmed it, not the 3 s passing for real.
    await expect.poll(() => empty.innerText(), { timeout: 1000 }).toBe("Empty");
    expect(count(sent, "empty_trash")).toBe(0);
    await empty.click();
    await empty.click();
    await expect.poll(() => count(sent, "empty_trash")).toBe(1);
    // The size is read again once the Trash was emptied (or failed to be).
    const emptied = sent.findIndex((r) => isCommand(r.url(), "empty_trash"));
    await expect.poll(() => sent.slice(emptied + 1).some((r) => isCommand(r.url(), "get_trash_size"))).toBe(true);
    await expect.poll(() => empty.isEnabled(), { timeout: 20_000 }).toBe(true);
    expect(await empty.innerText()).toBe("Empty");
  });

  it("frees memory and brings up the main window on Smart Clean, then hides itself", async () => {
    const main = await server.open({ ready: '[data-current-view="dashboard"]' });
    const { page, sent } = await openPanel();
    await page.getByRole("button", { name: "Free up" }).click();
    await expect.poll(() => count(sent, "purge_ram")).toBe(1);
    await page.getByRole("button", { name: "Scan your Mac" }).click();
    await expect.poll(() => main.locator("[data-current-view]").getAttribute("data-current-view")).toBe("smart-scan");
    const openMain = sent.find((r) => isCommand(r.url(), "open_main"));
    expect(openMain && argsOf(openMain)).toEqual({ view: "smart-scan" });
    await expect.poll(() => sent.filter((r) => isCommand(r.url(), "plugin:window|hide")).map(argsOf)).toEqual([{ label: "tray" }]);
    await page.getByRole("button", { name: "Open Vornix" }).click();
    await expect.poll(() => sent.filter((r) => isCommand(r.url(), "open_main")).map(argsOf)).toEqual([
      { view: "smart-scan" },
      { view: null },
    ]);
  });

  it("is accessible and reads right in both languages", { timeout: 90_000 }, async () => {
    for (const lang of LANGS) {
      const { page } = await openPanel(lang);
      await expect.poll(() => page.getByTestId("panel-memory").innerText()).not.toContain("—");
      await expect.poll(() => page.getByText(lang === "fr" ? /libres sur/u : /free of/u).count(), { timeout: 30_000 }).toBe(1);
      if (lang === "fr") {
        const text = await page.getByTestId("menu-bar-panel").innerText();
        for (const label of ["Mémoire", "Libérer", "Processeur", "Batterie", "Corbeille", "Vider", "Analyser le Mac", "Ouvrir Vornix"])
          expect(text).toContain(label);
      }
      await expectAccessible(page, `the panel (${lang})`);
      await shoot(page, "panel", "shown", "dark", lang);
    }
  });
});

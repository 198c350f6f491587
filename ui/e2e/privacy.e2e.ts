// The Privacy view against a real `vornix --serve` on a home with Chrome, Brave and Firefox
// profile trees, while a process named like Firefox runs.
import { existsSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { expectAccessible } from "./support/axe";
import { emptyHome } from "./support/fixtureHome";
import { flowForFile } from "./support/flow";
import { openView, reloadWith } from "./support/prefs";
import { browserTrees, fakeProcess, type BrowserTree } from "./support/privacyFixtures";
import { shoot } from "./support/screenshots";
import { call, haveBinary } from "./support/server";
import { tour } from "./support/tour";
import { trashedNames } from "./support/trashContents";
import { confirmAndHoldUndo } from "./support/undoNotice";

describe.skipIf(!haveBinary())("privacy", () => {
  let tree: BrowserTree;
  let firefox: { stop: () => void };
  const flow = flowForFile(() => {
    const home = emptyHome();
    tree = browserTrees(home);
    firefox = fakeProcess("firefox");
    return { home, onEnd: () => firefox.stop() };
  });

  const card = (id: string) => flow.page.locator(`[data-browser="${id}"]`);
  const box = (name: string) => flow.page.getByRole("checkbox", { name, exact: true });

  it("lists the running browser first, locked, then the others by size", async () => {
    const { page } = flow;
    await openView(page, "privacy");
    await card("chrome").waitFor();
    expect(await page.locator("[data-browser]").evaluateAll((els) => els.map((e) => e.getAttribute("data-browser")))).toEqual([
      "firefox",
      "chrome",
      "brave",
    ]);
    const ff = card("firefox");
    expect(await ff.innerText()).toContain("Running");
    expect(await ff.innerText()).toContain("Close Firefox before cleaning its data.");
    await expect(box("Firefox — Cache").isDisabled()).resolves.toBe(true);
    expect(await ff.getByRole("button", { name: "Refresh" }).count()).toBe(1);
    await expect(page.getByTestId("privacy-clean").isDisabled()).resolves.toBe(true);
  });

  it("moves exactly the ticked data of closed browsers to the Trash", async () => {
    const { page } = flow;
    const before = (await call(flow.s, "get_cleaned_stats")).value as { totalItems: number };
    await box("Google Chrome — Cache").click();
    await box("Brave — Cookies").click();
    await expect(page.getByTestId("privacy-clean").isEnabled()).resolves.toBe(true);
    await page.getByTestId("privacy-clean").click();
    const dialog = page.getByRole("alertdialog");
    await dialog.waitFor();
    expect(await dialog.innerText()).toMatch(/will be moved to the Trash — 2 items\./u);
    await dialog.getByRole("button", { name: /^Move / }).click();
    await expect.poll(() => page.locator('[data-notice="success"] [data-notice-message]').innerText()).toMatch(
      /moved to the Trash — restorable at any time\.$/u,
    );

    // Exactly those files moved; the rest, Firefox's included, stays.
    for (const p of [...tree.chrome.cache, ...tree.brave.cookies]) expect(existsSync(p), p).toBe(false);
    for (const p of [
      ...tree.chrome.history,
      ...tree.chrome.cookies,
      tree.chrome.notAProfile,
      ...tree.brave.cache,
      ...tree.brave.history,
      ...tree.firefox.cache,
      ...tree.firefox.history,
      ...tree.firefox.cookies,
    ])
      expect(existsSync(p), p).toBe(true);
    const trashed = trashedNames(flow.s.home);
    for (const name of ["Cache", "Code Cache", "GrShaderCache", "Cookies"])
      expect(trashed.some((n) => n.startsWith(name)), `${name} in ${trashed.join(", ")}`).toBe(true);
    expect(trashed.some((n) => n.startsWith("places") || n.startsWith("cache2"))).toBe(false);

    // Two kinds of data were recorded, and the list was read again without them.
    await expect
      .poll(async () => ((await call(flow.s, "get_cleaned_stats")).value as { totalItems: number }).totalItems)
      .toBe(before.totalItems + 2);
    await expect.poll(() => box("Google Chrome — Cache").count()).toBe(0);
    expect(await box("Google Chrome — History").isChecked()).toBe(false);
  });

  it("a browser that closes becomes available after a refresh", async () => {
    firefox.stop();
    await card("firefox").getByRole("button", { name: "Refresh" }).click();
    await expect.poll(() => box("Firefox — Cache").isEnabled()).toBe(true);
    expect(await card("firefox").innerText()).not.toContain("Running");
    firefox = fakeProcess("firefox");
  });

  it("a failed listing shows the error screen with the detail and a way to Full Disk Access", async () => {
    const { page } = flow;
    await page.route("**/ipc/list_browser_data", (route) =>
      route.fulfill({ status: 500, contentType: "application/json", body: JSON.stringify("Could not resolve $HOME: not set") }),
    );
    try {
      await openView(page, "dashboard");
      await openView(page, "privacy");
      await page.getByText("Scan failed").waitFor();
      expect(await page.locator("main").innerText()).toContain("Detail: Could not resolve $HOME: not set");
      expect(await page.getByRole("button", { name: "Open Full Disk Access" }).count()).toBe(1);
      await expectAccessible(page, "Privacy error screen");
      await shoot(page, "privacy", "error", "dark", "en");
    } finally {
      await page.unroute("**/ipc/list_browser_data");
    }
    await page.getByRole("button", { name: "Try again" }).click();
    await card("chrome").waitFor();
  });

  it("is accessible and readable in both themes and languages, with the confirmation open", { timeout: 240_000 }, async () => {
    const { page } = flow;
    await tour(
      page,
      "privacy",
      async (mark) => {
        await openView(page, "privacy");
        await card("chrome").waitFor();
        await mark("ready");
        await page.locator('[data-item="chrome:history"] button[role="checkbox"]').click();
        await page.getByTestId("privacy-clean").click();
        await page.getByRole("alertdialog").waitFor();
        await mark("confirm");
        const undo = await confirmAndHoldUndo(page);
        await mark("cleaned");
        await undo.click();
        await expect.poll(() => undo.count(), { timeout: 20_000 }).toBe(0);
        await mark("put-back", { axe: false });
        for (const p of tree.chrome.history) expect(existsSync(p), p).toBe(true);
      },
      { everyLang: true },
    );
    expect(await page.locator("main h1").innerText()).toBe("Vie privée");
    await reloadWith(page, { theme: "dark", lang: "en" });
  });
});

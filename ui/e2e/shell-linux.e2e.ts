// The Linux profile against a real `vornix --serve --platform linux` on a Linux-shaped home:
// Smart Clean from scan to the desktop Trash and back, Privacy over a Firefox profile and a
// Flatpak Brave (the test browser itself runs as "chromium", which locks Chromium's cards), and
// the views' wording, which never names the Apple system.
import { existsSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { APPLE_WORDS } from "./support/appleWords";
import { expectAccessibleInThemes } from "./support/axe";
import { LINUX, filled, linuxHome } from "./support/fixtureHome";
import { flowForFile } from "./support/flow";
import { LANGS, openView, reloadWith } from "./support/prefs";
import { SHOT_SIZES, shoot } from "./support/screenshots";
import { call, haveBinary } from "./support/server";
import { tour } from "./support/tour";
import { confirmAndHoldUndo } from "./support/undoNotice";

// Every view of the sidebar, and Settings.
const VIEWS = [
  "dashboard", "smart-scan", "duplicates", "uninstaller", "space-lens", "startup", "maintenance", "tweaks", "privacy",
  "permissions", "settings",
] as const;

describe.skipIf(!haveBinary())("the Linux profile", () => {
  const flow = flowForFile(() => ({ home: linuxHome(), platform: "linux" }));

  it("learns the profile from the diagnostics", async () => {
    expect(((await call(flow.s, "get_diagnostics")).value as { platform: string }).platform).toBe("linux");
    expect(await flow.page.evaluate(() => document.documentElement.dataset.platform)).toBe("linux");
  });

  it("never names the Apple system on any view, in either language", async () => {
    const { page } = flow;
    const found: string[] = [];
    for (const lang of LANGS) {
      await reloadWith(page, { lang });
      for (const view of VIEWS) {
        await openView(page, view);
        await page.waitForTimeout(300);
        const words: string[] = [...((await page.locator("body").innerText()).match(new RegExp(APPLE_WORDS, "gu")) ?? [])];
        // Hidden texts (labels, titles, alternative texts) are read too.
        const labels = await page.evaluate(() =>
          [...document.querySelectorAll("[aria-label],[title],[alt],[placeholder]")]
            .map((e) => ["aria-label", "title", "alt", "placeholder"].map((a) => e.getAttribute(a) ?? "").join(" "))
            .join(" "),
        );
        words.push(...(labels.match(new RegExp(APPLE_WORDS, "gu")) ?? []));
        for (const w of words) found.push(`${view} (${lang}): ${w}`);
      }
    }
    expect(found).toEqual([]);
    await reloadWith(page, { lang: "en" });
  });

  it("scans the home's places, cleans them into the desktop Trash and puts them back", async () => {
    const { page } = flow;
    await openView(page, "smart-scan");
    await page.getByText("Scan this computer", { exact: true }).first().waitFor();
    await page.getByTestId("scan-header").click();
    await page.locator('[data-status="results"]').waitFor({ timeout: 30_000 });
    expect(await page.locator("body").innerText()).not.toMatch(APPLE_WORDS);
    await page.locator('[data-category="system-caches"]').first().click();
    const detail = await page.getByTestId("detail-panel").innerText();
    for (const name of ["com.example.big", "org.gimp.GIMP", "spotify"]) expect(detail).toContain(name);
    expect(detail).not.toContain("obexd");
    await page.locator('[data-category="installers"]').first().click();
    expect(await page.getByTestId("detail-panel").innerText()).toContain("tool_1.0_amd64.deb");
    await expectAccessibleInThemes(page, "Smart Clean results (Linux)");
    for (const size of SHOT_SIZES) {
      await page.setViewportSize(size);
      await shoot(page, "shell-linux", "smart-scan-results", "dark", "en");
    }
    await page.setViewportSize({ width: 1100, height: 720 });

    await page.getByTestId("clean-button").click();
    const undo = await confirmAndHoldUndo(page);
    const trash = readdirSync(join(flow.s.home, ".local/share/Trash/files"));
    for (const name of ["com.example.big", "cache", "wireplumber.log.1", "http-v2"]) expect(trash).toContain(name);
    expect(existsSync(join(flow.s.home, LINUX.bigCache))).toBe(false);
    expect(existsSync(join(flow.s.home, LINUX.liveLog))).toBe(true);
    expect(existsSync(join(flow.s.home, ".cache/obexd/transfer"))).toBe(true);
    expect(existsSync(join(flow.s.home, LINUX.sshKey))).toBe(true);
    expect(existsSync(join(flow.s.home, LINUX.deb))).toBe(true); // list-only, not ticked
    expect(readdirSync(join(flow.s.home, ".local/share/Trash/info"))).toContain("com.example.big.trashinfo");

    await undo.click();
    await expect
      .poll(() => page.locator('[data-notice="success"]').innerText(), { timeout: 20_000 })
      .toContain("Put back: ");
    expect(existsSync(join(flow.s.home, LINUX.bigCache, "blob.bin"))).toBe(true);
    expect(existsSync(join(flow.s.home, LINUX.rotatedLog))).toBe(true);
  });

  it("cleans one Firefox profile's history and a Flatpak Chromium-family browser's cookies", async () => {
    const { page } = flow;
    await openView(page, "privacy");
    const card = (id: string) => page.locator(`[data-browser="${id}"]`);
    await card("firefox").waitFor();
    expect(await card("brave-flatpak").innerText()).toContain("Brave (Flatpak)");
    expect(await card("desktop").innerText()).toContain("This computer");
    expect(await page.locator("body").innerText()).not.toMatch(APPLE_WORDS);
    await page.getByRole("checkbox", { name: "Firefox — History", exact: true }).click();
    await page.getByRole("checkbox", { name: "Brave (Flatpak) — Cookies", exact: true }).click();
    await expectAccessibleInThemes(page, "Privacy (Linux)");
    await shoot(page, "shell-linux", "privacy-ticked", "dark", "en");
    await page.getByTestId("privacy-clean").click();
    const dialog = page.getByRole("alertdialog");
    await dialog.waitFor();
    expect(await dialog.innerText()).toMatch(/2 items/u);
    await dialog.getByRole("button", { name: /^Move / }).click();
    await expect
      .poll(() => page.locator('[data-notice="success"] [data-notice-message]').innerText(), { timeout: 20_000 })
      .toMatch(/moved to the Trash/u);
    expect(existsSync(join(flow.s.home, LINUX.firefoxProfile, "places.sqlite"))).toBe(false);
    expect(existsSync(join(flow.s.home, LINUX.firefoxProfile, "cookies.sqlite"))).toBe(true);
    expect(existsSync(join(flow.s.home, LINUX.braveProfile, "Cookies"))).toBe(false);
    expect(existsSync(join(flow.s.home, LINUX.braveProfile, "History"))).toBe(true);
  });

  // Each view in both themes and languages (axe-core on each), and at both sizes with pictures.
  const TOURS: [string, string, (mark: (state: string) => Promise<void>) => Promise<void>][] = [
    ["Overview", "dashboard-linux", async (mark) => {
      await openView(flow.page, "dashboard");
      await mark("idle");
    }],
    ["Smart Clean", "smart-scan-linux", async (mark) => {
      const { page } = flow;
      await openView(page, "smart-scan");
      await mark("idle");
      await page.getByTestId("scan-header").click();
      await page.locator('[data-status="results"]').waitFor({ timeout: 30_000 });
      await page.locator('[data-category="system-caches"]').first().click();
      await mark("results");
    }],
    ["Disk Map", "space-lens-linux", async (mark) => {
      const { page } = flow;
      // Two items above the map's threshold, one in the localised Videos folder.
      for (const [rel, mib] of [["Vidéos/holiday.mkv", 90], ["Documents/archive.tar", 60]] as const) {
        if (!existsSync(join(flow.s.home, rel))) filled(join(flow.s.home, rel), mib * 1_048_576, 1);
      }
      await openView(page, "space-lens");
      await mark("idle");
      await page.getByTestId("lens-scan").click();
      await page.locator('[data-status="ready"]').waitFor({ timeout: 60_000 });
      await mark("map");
    }],
    ["Privacy", "privacy-linux", async (mark) => {
      await openView(flow.page, "privacy");
      await flow.page.locator('[data-browser="firefox"]').waitFor();
      await mark("list");
    }],
  ];
  for (const [name, view, steps] of TOURS)
    it(`${name} reads well in both languages and both themes`, async () => {
      await tour(flow.page, view, steps, { everyLang: true });
      await reloadWith(flow.page, { theme: "dark", lang: "en" });
    }, 240_000);
});

// The Overview against a real `vornix --serve`: the start view with this machine's figures, the
// quick actions, the language, accessibility in both themes, and pictures when asked for.
import { existsSync, mkdirSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { expectAccessible } from "./support/axe";
import { openBrowser, setPageHidden, type Browser } from "./support/browser";
import { watchProblems } from "./support/console";
import { emptyHome } from "./support/fixtureHome";
import { LANGS, THEMES, reloadWith } from "./support/prefs";
import { SHOTS, SHOT_SIZES, shoot } from "./support/screenshots";
import { call, haveBinary, serve, type Served } from "./support/server";
import { formatBytes } from "../src/shell/format";
import type { SystemStats } from "../src/shell/types";

// The desktop's own Trash of the home folder, where the platform layer looks on Linux.
const TRASH = ".local/share/Trash/files";

function homeWithTrash(): string {
  const home = emptyHome();
  mkdirSync(join(home, TRASH), { recursive: true });
  writeFileSync(join(home, TRASH, "old-draft.txt"), Buffer.alloc(300_000, 0x61));
  return home;
}

const live = (page: Page) => page.locator('[data-overview="live"]').waitFor({ timeout: 20_000 });

describe.skipIf(!haveBinary())("Overview", () => {
  let s: Served;
  let b: Browser;
  let problems: string[];

  beforeAll(async () => {
    s = await serve(homeWithTrash());
    b = await openBrowser({ width: 1280, height: 800 });
    problems = watchProblems(b.page);
    await b.page.goto(s.url);
  });
  afterAll(async () => {
    await b?.close();
    await s?.stop();
    if (s) rmSync(s.home, { recursive: true, force: true });
  });

  it("is the start view and shows this machine's processor, memory and root volume", async () => {
    const { page } = b;
    await page.locator('[data-current-view="dashboard"]').waitFor();
    await live(page);
    const stats = (await call(s, "get_system_stats")).value as SystemStats;
    const root = stats.volumes.find((v) => v.mountPoint === "/") ?? stats.volumes[0];
    expect(await page.getByTestId("card-cpu").innerText()).toContain(stats.cpu.brand);
    const memTotal = formatBytes(stats.memory.totalBytes, "en");
    expect(await page.getByTestId("card-memory").innerText()).toContain(`of ${memTotal}`);
    expect(await page.getByTestId("volume-name").innerText()).toBe(root?.name);
    expect(await page.getByTestId("card-battery").innerText()).toContain(stats.battery ? "%" : "No battery");
    await expect.poll(() => page.locator("svg[data-samples]").getAttribute("data-samples"), { timeout: 10_000 }).not.toBe("2");
  });

  it("asks nothing while the page is hidden and asks again at once when shown", async () => {
    const { page } = b;
    let polls = 0;
    const count = (r: { url: () => string }) => {
      if (r.url().endsWith("/ipc/get_system_stats")) polls += 1;
    };
    page.on("request", count);
    await setPageHidden(page, true);
    await page.waitForTimeout(2500); // an answer already on its way may still arrive
    const before = polls;
    await page.waitForTimeout(4500);
    expect(polls).toBe(before);
    await setPageHidden(page, false);
    await expect.poll(() => polls, { timeout: 1500 }).toBeGreaterThan(before);
    page.off("request", count);
  });

  it("dims the live dot once per refresh, runs no animation in between, and keeps it still under reduced motion", async () => {
    const { page } = b;
    await live(page);
    const dot = page.getByTestId("live-dot");
    // Each beat: the dot dimming, counted in the page.
    await page.evaluate(() => {
      const w = window as unknown as { beats: number };
      w.beats = 0;
      const el = document.querySelector('[data-testid="live-dot"]');
      if (!el) throw new Error("no live dot");
      new MutationObserver(() => {
        if (el.getAttribute("data-dim") === "true") w.beats += 1;
      }).observe(el, { attributes: true, attributeFilter: ["data-dim"] });
    });
    const beats = () => page.evaluate(() => (window as unknown as { beats: number }).beats);
    for (let round = 0; round < 2; round += 1) {
      const before = await dot.getAttribute("data-beat");
      await expect.poll(() => dot.getAttribute("data-beat"), { timeout: 6000, interval: 50 }).not.toBe(before);
      // Fresh figures have arrived: no animation or transition runs on the page for them, and
      // the dot is lit again well before the next ones.
      expect(await page.evaluate(() => document.getAnimations().length)).toBe(0);
      await page.waitForTimeout(1000);
      expect(await dot.getAttribute("data-dim")).toBeNull();
    }
    expect(await beats()).toBeGreaterThanOrEqual(2);

    await page.emulateMedia({ reducedMotion: "reduce" });
    const still = await beats();
    for (let round = 0; round < 2; round += 1) {
      const beat = await dot.getAttribute("data-beat");
      await expect.poll(() => dot.getAttribute("data-beat"), { timeout: 6000, interval: 50 }).not.toBe(beat);
    }
    expect(await beats()).toBe(still);
    await page.emulateMedia({ reducedMotion: "no-preference" });
  });

  it("empties the Trash only after asking, then says so", async () => {
    const { page } = b;
    const card = page.getByTestId("qa-trash");
    await expect.poll(() => card.isEnabled()).toBe(true);
    await card.click();
    const dialog = page.getByRole("alertdialog");
    await expect.poll(() => dialog.innerText()).toContain("Empty the Trash?");
    expect(await dialog.innerText()).toContain("permanently");
    await expectAccessible(page, "the Overview's empty-Trash confirmation");
    expect(existsSync(join(s.home, TRASH, "old-draft.txt"))).toBe(true);
    await dialog.getByRole("button", { name: /^Empty / }).click();
    // The outcome shows on the card for four seconds: Done. with the Trash gone, or Failed. with
    // it untouched (where the system's Trash tool is missing).
    const line = page.getByTestId("qa-trash-line");
    await expect.poll(() => line.innerText(), { timeout: 30_000, interval: 100 }).toMatch(/^(Done\.|Failed\.)$/u);
    if ((await line.innerText()) === "Done.") {
      expect(readdirSync(join(s.home, TRASH))).toEqual([]);
      await expect.poll(() => line.innerText(), { timeout: 8000 }).toBe("Already empty");
      expect(await card.isEnabled()).toBe(false);
    } else {
      expect(existsSync(join(s.home, TRASH, "old-draft.txt"))).toBe(true);
      await expect.poll(() => line.innerText(), { timeout: 8000 }).toBe("303 KB");
    }
  });

  it("flushing the DNS cache reports the failure of its missing tool", async () => {
    const { page } = b;
    await page.getByTestId("qa-dns").click();
    await expect.poll(() => page.getByTestId("qa-dns-line").innerText(), { timeout: 20_000 }).toBe("Failed.");
    await expect.poll(() => page.getByTestId("qa-dns-line").innerText(), { timeout: 8000 }).toBe("Flush DNS");
  });

  it("leads to Smart Clean from both scan buttons", async () => {
    const { page } = b;
    const view = () => page.locator("[data-current-view]").getAttribute("data-current-view");
    await page.getByTestId("header-scan").click();
    await expect.poll(view).toBe("smart-scan");
    await page.locator('aside button[data-view="dashboard"]').click();
    await live(page);
    await page.getByTestId("hero-scan").click();
    await expect.poll(view).toBe("smart-scan");
    await page.locator('aside button[data-view="dashboard"]').click();
    await live(page);
  });

  it("re-labels everything in French", async () => {
    const { page } = b;
    await reloadWith(page, { lang: "fr" });
    await live(page);
    const text = (await page.locator("main").textContent()) ?? "";
    for (const fr of ["Aperçu", "Libérez de l'espace", "Actions rapides", "Mémoire", "Processeur", "Vider la corbeille", "Libérer la RAM", "Vider le DNS", "en direct · rafraîchi toutes les 2 s"]) {
      expect(text).toContain(fr);
    }
    for (const en of ["Overview", "Quick actions", "Memory", "Free up RAM"]) expect(text).not.toContain(en);
    await reloadWith(page, { lang: "en" });
  });

  it("passes axe-core in both themes", async () => {
    const { page } = b;
    for (const theme of THEMES) {
      await reloadWith(page, { theme });
      await live(page);
      await expectAccessible(page, `the Overview (${theme})`);
    }
    await reloadWith(page, { theme: "dark" });
  });

  it("reported no console error or failed request", () => {
    expect(problems).toEqual([]);
  });

  it.skipIf(!SHOTS)("pictures", { timeout: 300_000 }, async () => {
    const { page } = b;
    for (const size of SHOT_SIZES) {
      await page.setViewportSize(size);
      for (const theme of THEMES) {
        for (const lang of LANGS) {
          await reloadWith(page, { theme, lang });
          await live(page);
          await shoot(page, "dashboard", "live", theme, lang);
          await page.locator("main .overflow-y-auto").evaluate((el) => el.scrollTo(0, el.scrollHeight));
          await shoot(page, "dashboard", "bottom", theme, lang);
        }
      }
    }
  });
});

// The Overview against a real `vornix --serve`: the start view with this machine's figures, the
// quick actions, the language, accessibility in both themes, and pictures when asked for.
import { existsSync, readdirSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { expectAccessible } from "./support/axe";
import { setPageHidden } from "./support/browser";
import { watchProblems } from "./support/console";
import { emptyHome, put } from "./support/fixtureHome";
import { flowForFile } from "./support/flow";
import { reloadWith } from "./support/prefs";
import { SHOTS } from "./support/screenshots";
import { call, haveBinary } from "./support/server";
import { tour } from "./support/tour";
import { formatBytes } from "../src/shell/format";
import type { SystemStats } from "../src/shell/types";

// The desktop's own Trash of the home folder, where the platform layer looks on Linux.
const TRASH = ".local/share/Trash/files";

function homeWithTrash(): string {
  const home = emptyHome();
  put(join(home, TRASH, "old-draft.txt"), Buffer.alloc(300_000, 0x61));
  return home;
}

const live = (page: Page) => page.locator('[data-overview="live"]').waitFor({ timeout: 20_000 });

describe.skipIf(!haveBinary())("Overview", () => {
  let problems: string[] = [];
  const flow = flowForFile(() => ({
    home: homeWithTrash(),
    size: { width: 1280, height: 800 },
    prepare: (page) => {
      problems = watchProblems(page);
    },
  }));

  it("is the start view and shows this machine's processor, memory and root volume", async () => {
    const { page } = flow;
    await page.locator('[data-current-view="dashboard"]').waitFor();
    await live(page);
    const stats = (await call(flow.s, "get_system_stats")).value as SystemStats;
    const root = stats.volumes.find((v) => v.mountPoint === "/") ?? stats.volumes[0];
    expect(await page.getByTestId("card-cpu").innerText()).toContain(stats.cpu.brand);
    const memTotal = formatBytes(stats.memory.totalBytes, "en");
    expect(await page.getByTestId("card-memory").innerText()).toContain(`of ${memTotal}`);
    expect(await page.getByTestId("volume-name").innerText()).toBe(root?.name);
    expect(await page.getByTestId("card-battery").innerText()).toContain(stats.battery ? "%" : "No battery");
    await expect.poll(() => page.locator("[data-samples]").getAttribute("data-samples"), { timeout: 10_000 }).not.toBe("2");
  });

  it("asks nothing while the page is hidden and asks again at once when shown", async () => {
    const { page } = flow;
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
    const { page } = flow;
    await live(page);
    const dot = page.getByTestId("live-dot");
    // Out of sight the dot stays still: bring it in view.
    await dot.scrollIntoViewIfNeeded();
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
    const { page } = flow;
    const card = page.getByTestId("qa-trash");
    await expect.poll(() => card.isEnabled()).toBe(true);
    await card.click();
    const dialog = page.getByRole("alertdialog");
    await expect.poll(() => dialog.innerText()).toContain("Empty the Trash?");
    expect(await dialog.innerText()).toContain("permanently");
    await expectAccessible(page, "the Overview's empty-Trash confirmation");
    expect(existsSync(join(flow.s.home, TRASH, "old-draft.txt"))).toBe(true);
    await dialog.getByRole("button", { name: /^Empty / }).click();
    // The outcome shows on the card for four seconds: Done. with the Trash gone, or Failed. with
    // it untouched (where the system's Trash tool is missing).
    const line = page.getByTestId("qa-trash-line");
    await expect.poll(() => line.innerText(), { timeout: 30_000, interval: 100 }).toMatch(/^(Done\.|Failed\.)$/u);
    if ((await line.innerText()) === "Done.") {
      expect(readdirSync(join(flow.s.home, TRASH))).toEqual([]);
      await expect.poll(() => line.innerText(), { timeout: 8000 }).toBe("Already empty");
      expect(await card.isEnabled()).toBe(false);
    } else {
      expect(existsSync(join(flow.s.home, TRASH, "old-draft.txt"))).toBe(true);
      await expect.poll(() => line.innerText(), { timeout: 8000 }).toBe("303 KB");
    }
  });

  it("flushing the DNS cache reports the failure of its missing tool", async () => {
    const { page } = flow;
    await page.getByTestId("qa-dns").click();
    await expect.poll(() => page.getByTestId("qa-dns-line").innerText(), { timeout: 20_000 }).toBe("Failed.");
    await expect.poll(() => page.getByTestId("qa-dns-line").innerText(), { timeout: 8000 }).toBe("Flush DNS");
  });

  it("leads to Smart Clean from both scan buttons", async () => {
    const { page } = flow;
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
    const { page } = flow;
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
    const { page } = flow;
    await tour(page, "dashboard", async (mark) => {
      await live(page);
      await mark("live");
    });
    await reloadWith(page, { theme: "dark" });
  });

  it("reported no console error or failed request", () => {
    expect(problems).toEqual([]);
  });

  it.skipIf(!SHOTS)("pictures", { timeout: 300_000 }, async () => {
    const { page } = flow;
    await tour(page, "dashboard", async (mark) => {
      await live(page);
      await mark("live", { axe: false });
      await page.locator("main .overflow-y-auto").evaluate((el) => el.scrollTo(0, el.scrollHeight));
      await mark("bottom", { axe: false });
    });
  });
});

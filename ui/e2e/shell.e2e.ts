// The frame against a real `vornix --serve`: theme menu, language switch, open_main.
import { describe, expect, it } from "vitest";
import { openBrowser } from "./support/browser";
import { watchProblems } from "./support/console";
import { emptyHome } from "./support/fixtureHome";
import { flowForFile } from "./support/flow";
import { call, haveBinary } from "./support/server";
import { VIEW_IDS } from "../src/shell/views";

describe.skipIf(!haveBinary())("frame", () => {
  // The first test loads the page itself.
  const flow = flowForFile(() => ({ home: emptyHome(), load: false }));

  it("opens on the Overview with the version, drops the token from the address, titles the page Kelta", async () => {
    const { page } = flow;
    await page.goto(flow.s.url);
    await page.locator('[data-current-view="dashboard"]').waitFor();
    expect(await page.title()).toBe("Kelta");
    expect(page.url()).not.toContain("token=");
    await expect.poll(() => page.locator("aside").innerText()).toMatch(/Vornix \d+\.\d+\.\d+/u);
    // The footer names the architecture the program was built for, as the diagnostics report it.
    const { arch } = (await call(flow.s, "get_diagnostics")).value as { arch: string };
    expect(arch).not.toBe("");
    await expect.poll(() => page.getByTestId("build-arch").innerText()).toBe(arch);
    // A reload keeps working with the token kept for the session.
    await page.reload();
    await page.getByRole("button", { name: "Settings" }).click();
    await expect.poll(() => page.locator("main").innerText()).toContain(`(${arch})`);
  });

  it("tours every view without a console error or a failed request, favicon included", async () => {
    const tour = await openBrowser();
    try {
      const { page } = tour;
      const problems = watchProblems(page);
      await page.goto(flow.s.url);
      await page.locator('[data-current-view="dashboard"]').waitFor();
      for (const id of [...VIEW_IDS, "dashboard"]) {
        await page.locator(`aside button[data-view="${id}"]`).click();
        await page.locator(`[data-current-view="${id}"] main h1`).waitFor();
        await page.waitForTimeout(300);
      }
      expect((await page.request.get(`${flow.s.origin}/favicon.svg`)).status()).toBe(200);
      expect(problems).toEqual([]);
    } finally {
      await tour.close();
    }
  });

  it("switches the theme from the top bar's menu and remembers it", async () => {
    const { page } = flow;
    const dark = () => page.evaluate(() => document.documentElement.classList.contains("dark"));
    expect(await dark()).toBe(true);
    await page.getByRole("button", { name: "Theme" }).click();
    await page.getByRole("menuitemradio", { name: "Light" }).click();
    expect(await dark()).toBe(false);
    expect(await page.evaluate(() => localStorage.getItem("vornix-theme"))).toBe("light");
    await page.reload();
    await page.locator("[data-current-view]").waitFor();
    expect(await dark()).toBe(false);
    await page.getByRole("button", { name: "Theme" }).click();
    await page.getByRole("menuitemradio", { name: "Dark" }).click();
    expect(await dark()).toBe(true);
  });

  it("follows the system appearance only in System mode", async () => {
    const { page } = flow;
    const dark = () => page.evaluate(() => document.documentElement.classList.contains("dark"));
    await page.getByRole("button", { name: "Theme" }).click();
    await page.getByRole("menuitemradio", { name: "System" }).click();
    await page.emulateMedia({ colorScheme: "light" });
    await expect.poll(dark).toBe(false);
    await page.emulateMedia({ colorScheme: "dark" });
    await expect.poll(dark).toBe(true);
    await page.getByRole("button", { name: "Theme" }).click();
    await page.getByRole("menuitemradio", { name: "Dark" }).click();
    await page.emulateMedia({ colorScheme: "light" });
    await page.waitForTimeout(100);
    expect(await dark()).toBe(true);
    await page.emulateMedia({ colorScheme: "dark" });
  });

  it("toggles the palette with Command-K or Control-K, not with Option held", async () => {
    const { page } = flow;
    const open = () => page.getByRole("dialog").count();
    await page.keyboard.press("Meta+k");
    await expect.poll(open).toBe(1);
    await page.keyboard.press("Meta+k");
    await expect.poll(open).toBe(0);
    await page.keyboard.press("Control+K");
    await expect.poll(open).toBe(1);
    await page.keyboard.press("Escape");
    await expect.poll(open).toBe(0);
    await page.keyboard.press("Meta+Alt+k");
    await page.waitForTimeout(150);
    expect(await open()).toBe(0);
  });

  it("switches the language in Settings, everywhere at once", async () => {
    const { page } = flow;
    await page.getByRole("button", { name: "Settings" }).click();
    await page.getByTestId("language-select").click();
    await page.getByRole("option", { name: "Français" }).click();
    await expect.poll(() => page.evaluate(() => document.documentElement.lang)).toBe("fr");
    expect(await page.locator("aside").innerText()).toContain("Aperçu");
    expect(await page.locator("aside").textContent()).toContain("Outils");
    expect(await page.locator("main h1").innerText()).toBe("Réglages");
    expect(await page.evaluate(() => localStorage.getItem("vornix.locale"))).toBe("fr");
    await page.getByTestId("language-select").click();
    await page.getByRole("option", { name: "English" }).click();
    await expect.poll(() => page.locator("main h1").innerText()).toBe("Settings");
  });

  it("follows open_main with a view id, and ignores unknown ids", async () => {
    const { page } = flow;
    await page.getByRole("button", { name: "Overview" }).click();
    const view = () => page.locator("[data-current-view]").getAttribute("data-current-view");
    expect((await call(flow.s, "open_main", { view: "duplicates" })).status).toBe(200);
    await expect.poll(view).toBe("duplicates");
    await call(flow.s, "open_main", { view: "foo" });
    await call(flow.s, "open_main", { view: "" });
    await call(flow.s, "open_main", { view: "settings" });
    await expect.poll(view).toBe("settings");
    await call(flow.s, "open_main", { view: null });
    await page.waitForTimeout(200);
    expect(await view()).toBe("settings");
  });

  it("renders its first view quickly", async () => {
    const { page } = flow;
    await page.addInitScript(() => {
      const w = window as unknown as { __firstView?: number };
      new MutationObserver((_m, obs) => {
        if (document.querySelector("[data-current-view]")) {
          w.__firstView = performance.now();
          obs.disconnect();
        }
      }).observe(document, { childList: true, subtree: true });
    });
    const times: number[] = [];
    for (let i = 0; i < 5; i += 1) {
      await page.goto(`${flow.s.origin}/`);
      await page.locator("[data-current-view]").waitFor();
      times.push(await page.evaluate(() => (window as unknown as { __firstView: number }).__firstView));
    }
    times.sort((a, b) => a - b);
    const median = times[2] ?? 0;
    console.log(`first rendered view: median ${median.toFixed(0)} ms over 5 loads (${times.map((t) => t.toFixed(0)).join(", ")})`);
    expect(median).toBeLessThan(3000);
  });
});

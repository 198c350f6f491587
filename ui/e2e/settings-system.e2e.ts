// Settings › System: the two shortcuts into System Settings, against a real `vornix --serve`.
import { rmSync } from "node:fs";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { expectAccessible } from "./support/axe";
import { openBrowser, type Browser } from "./support/browser";
import { emptyHome } from "./support/fixtureHome";
import { LANGS, openView, reloadWith, THEMES } from "./support/prefs";
import { SHOT_SIZES, shoot } from "./support/screenshots";
import { haveBinary, serve, type Served } from "./support/server";

describe.skipIf(!haveBinary())("settings, system section", () => {
  let s: Served;
  let b: Browser;
  const panes: string[] = [];

  beforeAll(async () => {
    s = await serve(emptyHome());
    b = await openBrowser();
    b.page.on("request", (r) => {
      if (r.url().endsWith("/ipc/open_settings_pane"))
        panes.push((JSON.parse(r.postData() ?? "{}") as { pane: string }).pane);
    });
    await b.page.goto(s.url);
    await b.page.locator("[data-current-view]").waitFor();
  });
  afterAll(async () => {
    await b?.close();
    await s?.stop();
    if (s) rmSync(s.home, { recursive: true, force: true });
  });

  it("opens the Privacy & Security and Appearance panes, and says when one cannot be opened", async () => {
    const { page } = b;
    await openView(page, "settings");
    const section = page.getByTestId("system-shortcuts");
    expect(await section.innerText()).toContain("macOS shortcuts");
    await section.getByRole("button", { name: "Privacy & Security" }).click();
    await section.getByRole("button", { name: "Appearance (auto dark mode)" }).click();
    await expect.poll(() => panes).toEqual(["privacy", "appearance"]);
    // This system has no System Settings: the back end's own words appear under the buttons.
    await expect.poll(() => section.getByRole("alert").innerText()).toBe("System Settings could not be opened.");
    await expectAccessible(page, "Settings with a shortcut's error");
  });

  it("is accessible and readable in both themes and languages", { timeout: 240_000 }, async () => {
    const { page } = b;
    for (const lang of LANGS)
      for (const theme of THEMES) {
        await reloadWith(page, { theme, lang });
        await openView(page, "settings");
        await page.getByTestId("system-shortcuts").waitFor();
        await expectAccessible(page, `Settings (${theme}, ${lang})`);
        for (const size of SHOT_SIZES) {
          await page.setViewportSize(size);
          await page.getByTestId("system-shortcuts").scrollIntoViewIfNeeded();
          await shoot(page, "settings", "system", theme, lang);
        }
        await page.setViewportSize(SHOT_SIZES[0]);
      }
    expect(await page.getByTestId("system-shortcuts").innerText()).toContain("Raccourcis macOS");
  });
});

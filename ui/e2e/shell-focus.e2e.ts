// Keyboard focus after dialogs and actions, against a real `vornix --serve` whose home holds
// applications, launch agents and privacy grants, with the macOS tools replaced by stand-ins:
// focus goes back to the control that acted, or to the nearest one when that control is gone,
// never to the page's body. Also the small visual promises checked beside it (the panel's armed
// button, cut names, the runtime that cannot be removed, dimmed cards, a row error in view).
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Locator, Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { LOGIN_ITEMS, NOTELY, SKETCHY, appsFixture, makeBundle } from "./support/appsFixture";
import { expectAccessible } from "./support/axe";
import { openBrowser } from "./support/browser";
import { installFakeTools } from "./support/fakeTools";
import { emptyHome } from "./support/fixtureHome";
import { flowForFile } from "./support/flow";
import { delayAnswers } from "./support/ipcRoute";
import { LANGS, openView, reloadWith, THEMES } from "./support/prefs";
import { installedOnAMac, tccDatabase } from "./support/privacyFixtures";
import { shoot } from "./support/screenshots";
import { installScriptedTools } from "./support/scriptedTools";
import { haveBinary } from "./support/server";

const LONG_NAME = "Extraordinarily Long Application Name for the Narrow Window Studio Edition";
const RUNTIME_KEPT = "1A2B3C4D-0000-4000-8000-00000000000C";
const RUNTIMES = {
  "1A2B3C4D-0000-4000-8000-00000000000A": {
    runtimeIdentifier: "com.apple.CoreSimulator.SimRuntime.iOS-17-2",
    version: "17.2",
    sizeBytes: 7_400_000_000,
    state: "Ready",
    deletable: true,
  },
  [RUNTIME_KEPT]: {
    runtimeIdentifier: "com.apple.CoreSimulator.SimRuntime.xrOS-1-0",
    version: "1.0",
    sizeBytes: 9_000_000_000,
    state: "Ready",
    deletable: false,
  },
};

/** Whether `loc` (one element) holds the keyboard focus. */
const focused = (loc: Locator) => loc.evaluate((el) => el === document.activeElement);
/** A short description of what holds the focus, for readable failures. */
const whatHasFocus = (page: Page) =>
  page.evaluate(() => {
    const el = document.activeElement;
    if (!el || el === document.body) return "body";
    return `${el.tagName.toLowerCase()} ${el.getAttribute("aria-label") ?? el.textContent?.trim().slice(0, 40) ?? ""}`;
  });
const focusInDialog = (page: Page) =>
  page.evaluate(() => document.activeElement?.closest('[role="dialog"], [role="alertdialog"]') != null);

/** The colour `loc` paints its background with, as [r, g, b, a] bytes. */
const background = (loc: Locator) =>
  loc.evaluate((el) => {
    const c = document.createElement("canvas");
    c.width = 1;
    c.height = 1;
    const g = c.getContext("2d");
    if (!g) return [0, 0, 0, 0];
    g.fillStyle = getComputedStyle(el).backgroundColor;
    g.fillRect(0, 0, 1, 1);
    return Array.from(g.getImageData(0, 0, 1, 1).data);
  });

describe.skipIf(!haveBinary())("keyboard focus", () => {
  const flow = flowForFile(() => {
    const home = emptyHome();
    const root = appsFixture(home);
    makeBundle(join(home, "Applications"), "Long", { name: LONG_NAME, id: "com.example.long", bytes: 60_000 });
    const db = tccDatabase(home, [
      { service: "kTCCServiceCamera", client: "com.example.studio", value: 2 },
      { service: "kTCCServiceMicrophone", client: "com.example.studio", value: 2 },
      { service: "kTCCServiceScreenCapture", client: "com.example.studio", value: 2 },
      { service: "kTCCServicePhotos", client: "com.example.studio", value: 2 },
      { service: "kTCCServiceCamera", client: "com.example.gone", value: 2 },
      { service: "kTCCServicePhotos", client: "com.example.gone", value: 2 },
    ]);
    const toolDir = mkdtempSync(join(tmpdir(), "vornix-e2e-tools-"));
    const stateful = installFakeTools(toolDir, db);
    stateful.tccutilResolves("com.example.studio");
    stateful.failWrites("ApplePressAndHoldEnabled");
    const scripted = installScriptedTools();
    scripted.setRules("osascript", [
      { match: "repeat with li in login items", out: LOGIN_ITEMS },
      { match: "delete login item", status: 0 },
    ]);
    scripted.setRules("xcrun", [{ match: "list", out: JSON.stringify(RUNTIMES) }]);
    return {
      home,
      args: ["--system-root", root],
      // Preferences and permissions from the stateful stand-ins, the rest from the recorders.
      path: `${stateful.bin}:${scripted.path}`,
      dirs: [root, toolDir, scripted.bin],
      // A Mac would find the studio by its bundle identifier.
      prepare: (page) => installedOnAMac(page, ["com.example.studio"]),
    };
  });

  it("Applications: the detail, its confirmation and the way back each hand focus on", { timeout: 120_000 }, async () => {
    const { page } = flow;
    const sketchy = page.locator(`[data-app-row="${join(flow.s.home, SKETCHY.bundle)}"]`);
    const uninstall = page.getByTestId("uninstall-button");
    for (const theme of THEMES) {
      await reloadWith(page, { theme, lang: "en" });
      await openView(page, "uninstaller");
      await sketchy.click();
      // The row went with the list: the way back has the focus, not the body.
      await expect.poll(() => whatHasFocus(page)).toBe("button All applications");
      await uninstall.click();
      await page.getByRole("alertdialog").waitFor();
      expect(await focusInDialog(page)).toBe(true);
      await expectAccessible(page, `uninstall confirmation (${theme})`);
      await page.keyboard.press("Escape");
      await page.getByRole("alertdialog").waitFor({ state: "detached" });
      await expect.poll(() => focused(uninstall)).toBe(true);
      // Back to the list: the row that opened the detail.
      await page.getByRole("button", { name: "All applications" }).click();
      await expect.poll(() => focused(sketchy)).toBe(true);
      await expectAccessible(page, `list after the detail (${theme})`);
    }

    // Uninstalling: the button keeps focus while it works, then the next row takes it.
    const rows = await page.locator("[data-app-row]").evaluateAll((els) => els.map((e) => e.getAttribute("data-app-row") ?? ""));
    const notely = join(flow.s.home, NOTELY.bundle);
    const next = rows[rows.indexOf(notely) + 1];
    expect(next).toBeDefined();
    const release = await delayAnswers(page, "uninstall_app", 1200);
    await page.locator(`[data-app-row="${notely}"]`).click();
    await uninstall.click();
    await page.getByRole("alertdialog").getByRole("button", { name: /^Move / }).click();
    await expect.poll(() => uninstall.getAttribute("aria-busy")).toBe("true");
    await expect.poll(() => focused(uninstall)).toBe(true);
    await page.getByText(/^Notely uninstalled — /u).waitFor();
    await release();
    await expect.poll(() => focused(page.locator(`[data-app-row="${next}"]`)), { timeout: 5000 }).toBe(true);
  });

  it("Applications at 900×600: a name cut short carries its whole text", async () => {
    const { page } = flow;
    await page.setViewportSize({ width: 900, height: 600 });
    for (const theme of THEMES) {
      await reloadWith(page, { theme, lang: "en" });
      await openView(page, "uninstaller");
      const name = page.locator(`[data-app-row="${join(flow.s.home, "Applications/Long.app")}"] span[title]`).first();
      await name.waitFor();
      expect(await name.evaluate((el) => el.scrollWidth > el.clientWidth)).toBe(true);
      expect(await name.getAttribute("title")).toBe(LONG_NAME);
      await page.getByRole("button", { name: new RegExp(LONG_NAME, "u") }).waitFor();
      await expectAccessible(page, `narrow list (${theme})`);
      await name.scrollIntoViewIfNeeded();
      await shoot(page, "focus", "narrow-list", theme, "en");
    }
    await page.setViewportSize({ width: 1100, height: 720 });
  });

  it("Permissions: focus returns to the control that asked, or to its nearest neighbour once revoked", { timeout: 120_000 }, async () => {
    const { page } = flow;
    const studio = page.locator('[data-client="com.example.studio"]');
    for (const [theme, label] of [
      ["dark", "Camera"],
      ["light", "Microphone"],
    ] as const) {
      await reloadWith(page, { theme, lang: "en" });
      await openView(page, "permissions");
      const cross = studio.getByRole("button", { name: `Revoke access — ${label}` });
      await cross.click();
      await page.getByRole("alertdialog").waitFor();
      expect(await focusInDialog(page)).toBe(true);
      await page.keyboard.press("Escape");
      await page.getByRole("alertdialog").waitFor({ state: "detached" });
      await expect.poll(() => focused(cross)).toBe(true);

      // Revoked: the chip and its cross are gone after the list reloads; the next chip takes focus.
      const names = await studio.locator("button").evaluateAll((els) => els.map((e) => e.getAttribute("aria-label") ?? e.textContent?.trim() ?? ""));
      const after = names[names.indexOf(`Revoke access — ${label}`) + 1];
      await cross.click();
      await page.getByRole("alertdialog").getByRole("button", { name: "Revoke", exact: true }).click();
      await page.getByText(`Revoked ${label} for studio.`).waitFor();
      await expect.poll(() => cross.count()).toBe(0);
      await expect.poll(() => whatHasFocus(page)).toBe(`button ${after ?? ""}`);
      expect(await studio.evaluate((el) => el.contains(document.activeElement))).toBe(true);

      // The leftover card dims its frame only: its texts keep their full contrast.
      const gone = page.locator('[data-client="com.example.gone"]');
      expect(await gone.evaluate((el) => getComputedStyle(el).opacity)).toBe("1");
      await expectAccessible(page, `permissions after a revocation (${theme})`);
    }
  });

  it("the bug report and a palette choice give focus back to the button that opened them", { timeout: 120_000 }, async () => {
    const { page } = flow;
    const report = page.getByRole("button", { name: "Report a bug" });
    const search = page.locator("aside").getByRole("button", { name: /Search/u });
    for (const theme of THEMES) {
      await reloadWith(page, { theme, lang: "en" });
      await report.click();
      await page.getByRole("dialog").waitFor();
      expect(await focusInDialog(page)).toBe(true);
      await page.keyboard.press("Escape");
      await page.getByRole("dialog").waitFor({ state: "detached" });
      await expect.poll(() => focused(report)).toBe(true);

      await search.click();
      await page.getByRole("combobox").fill("tweaks");
      await page.keyboard.press("Enter");
      await page.locator('[data-current-view="tweaks"]').waitFor();
      await expect.poll(() => focused(search)).toBe(true);

      // Opened from the keyboard with nothing focused: the chosen view's title takes the focus.
      await page.evaluate(() => (document.activeElement as HTMLElement | null)?.blur());
      await page.keyboard.press("Control+k");
      await page.getByRole("combobox").fill("startup");
      await page.keyboard.press("Enter");
      await page.locator('[data-current-view="startup"]').waitFor();
      await expect.poll(() => whatHasFocus(page)).toBe("h1 Startup");
      await expectAccessible(page, `after the palette (${theme})`);
    }
  });

  it("Startup: Remove hands focus to its row, which keeps it while the change runs and after", { timeout: 120_000 }, async () => {
    const { page } = flow;
    const row = page.locator('[data-startup-row="login:Dropbox"]');
    const agent = page.getByRole("switch", { name: "Disable Backup" });
    for (const theme of THEMES) {
      // The login items' stand-in lists Dropbox again on every load.
      await reloadWith(page, { theme, lang: "en" });
      await openView(page, "startup");
      const release = await delayAnswers(page, "set_startup_enabled", 1000);
      // The row shows the wanted state at once, and an off login item has no button.
      await page.getByRole("button", { name: "Remove Dropbox" }).click();
      await expect.poll(() => focused(row)).toBe(true);
      await expect.poll(() => page.getByRole("button", { name: "Remove Dropbox" }).count()).toBe(0);
      await page.waitForTimeout(1200);
      expect(await focused(row)).toBe(true);
      expect(await row.innerText()).toContain("Off");
      await expectAccessible(page, `startup after a removal (${theme})`);

      // A launch agent's switch stays where it is, busy, then done.
      await agent.click();
      const enable = page.getByRole("switch", { name: "Enable Backup" });
      await expect.poll(() => enable.getAttribute("aria-busy")).toBe("true");
      expect(await focused(enable)).toBe(true);
      await expect.poll(() => enable.getAttribute("aria-busy"), { timeout: 5000 }).toBe(null);
      expect(await focused(enable)).toBe(true);
      await release();
      await enable.click();
      await expect
        .poll(() => page.getByRole("switch", { name: "Disable Backup" }).getAttribute("aria-busy"), { timeout: 5000 })
        .toBe(null);
    }
  });

  it("Tweaks: a switch keeps focus while busy and after; a failing row near the bottom shows its error in view", { timeout: 120_000 }, async () => {
    const { page } = flow;
    await page.setViewportSize({ width: 900, height: 600 });
    const jpg = page.getByRole("switch", { name: "Save screenshots as JPG" });
    const repeat = page.getByRole("switch", { name: "Fast key repeat (hold to repeat)" });
    for (const theme of THEMES) {
      await reloadWith(page, { theme, lang: "en" });
      await openView(page, "tweaks");
      const release = await delayAnswers(page, "set_tweak", 1000);
      await jpg.click();
      await expect.poll(() => jpg.getAttribute("aria-busy")).toBe("true");
      expect(await focused(jpg)).toBe(true);
      await expect.poll(() => page.locator('[data-tweak][aria-busy="true"]').count(), { timeout: 5000 }).toBe(0);
      expect(await focused(jpg)).toBe(true);
      await release();

      await repeat.click();
      const alert = page.locator('[data-tweak="key-repeat"] [role="alert"]');
      await alert.waitFor();
      expect(await focused(repeat)).toBe(true);
      // The whole error box lies inside the window.
      await expect
        .poll(async () => {
          const box = await alert.boundingBox();
          return box !== null && box.y >= 0 && box.y + box.height <= 600;
        })
        .toBe(true);
      await expectAccessible(page, `tweaks with a row error (${theme})`);
    }
    await page.setViewportSize({ width: 1100, height: 720 });
  });

  it("Maintenance: a runtime that cannot be removed says why; the action confirmation ignores a click outside", { timeout: 120_000 }, async () => {
    const { page } = flow;
    for (const theme of THEMES)
      for (const lang of LANGS) {
        await reloadWith(page, { theme, lang });
        await openView(page, "maintenance");
        const kept = page.locator(`[data-runtime="${RUNTIME_KEPT}"]`);
        const why = kept.locator("[data-not-deletable]");
        await why.waitFor();
        expect(await why.innerText()).toBe(
          lang === "fr" ? "Xcode ne permet pas de supprimer ce runtime." : "Xcode doesn't allow removing this runtime.",
        );
        const box = kept.getByRole("checkbox");
        expect(await box.isDisabled()).toBe(true);
        expect(await box.getAttribute("aria-describedby")).toBe(await why.getAttribute("id"));
        if (lang === "en") await expectAccessible(page, `maintenance (${theme})`);
      }
    // A confirmation dialog stays until Cancel or Escape; focus then returns to its Run button.
    await reloadWith(page, { theme: "dark", lang: "en" });
    await openView(page, "maintenance");
    const run = page.locator('[data-action="dns"]').getByRole("button");
    await run.click();
    await page.getByRole("alertdialog").waitFor();
    await page.mouse.click(5, 5);
    expect(await page.getByRole("alertdialog").count()).toBe(1);
    await page.getByRole("alertdialog").getByRole("button", { name: "Cancel" }).click();
    await page.getByRole("alertdialog").waitFor({ state: "detached" });
    await expect.poll(() => focused(run)).toBe(true);
  });

  it("the panel's armed Empty button is red, under the pointer and away from it", async () => {
    const panel = await openBrowser({ width: 380, height: 600 });
    try {
      const { page } = panel;
      for (const theme of THEMES) {
        await page.addInitScript((t) => localStorage.setItem("vornix-theme", t), theme);
        await page.goto(flow.s.url.replace("/?", "/?window=tray&"));
        const empty = page.locator("[data-armed]");
        await empty.waitFor();
        expect(await empty.getAttribute("data-armed")).toBe("false");
        await empty.click();
        await expect.poll(() => empty.innerText()).toBe("Confirm?");
        const red = (c: number[]) => (c[0] ?? 0) > 170 && (c[1] ?? 255) < 80 && (c[2] ?? 255) < 80 && c[3] === 255;
        // The colour eases in over the button's transition, so wait for it to settle.
        await expect.poll(async () => red(await background(empty)), { message: "under the pointer" }).toBe(true);
        await shoot(page, "focus", "panel-armed", theme, "en");
        await page.mouse.move(2, 2);
        await expect.poll(async () => red(await background(empty)), { message: "away from the pointer" }).toBe(true);
        await expectAccessible(page, `panel armed (${theme})`);
      }
    } finally {
      await panel.close();
    }
  });
});

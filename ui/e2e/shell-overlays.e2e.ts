// The frame's overlays against a real `vornix --serve`: the command palette, the Full Disk
// Access gate, the bug report and the update banner.
import type { Page, Route } from "playwright-core";
import { describe, expect, it } from "vitest";
import { expectAccessible } from "./support/axe";
import { emitEvent, installEventTap } from "./support/eventTap";
import { emptyHome } from "./support/fixtureHome";
import { serverForFile } from "./support/flow";
import { argsOf, fulfillJson, routeCommand } from "./support/ipcRoute";
import { shoot } from "./support/screenshots";
import { call, haveBinary } from "./support/server";
import { tour } from "./support/tour";

// One server; each test opens its window, sets its routes and loads the page itself.
const server = serverForFile(() => ({ home: emptyHome() }));
const start = (size?: { width: number; height: number }) => server.open({ size, load: false });

const input = (page: Page) => page.getByRole("combobox");
const optionNames = (page: Page) => page.getByRole("option").allInnerTexts();
const activeId = (page: Page) => input(page).getAttribute("aria-activedescendant");
const currentView = (page: Page) => page.locator("[data-current-view]").getAttribute("data-current-view");

describe.skipIf(!haveBinary())("command palette", () => {
  it("filters and scores as typed, and chooses with the keyboard", async () => {
    const page = await start();
    await page.goto(server.s.url);
    await page.locator('[data-current-view="dashboard"]').waitFor();
    // Linux keyboards have no ⌘: the sidebar's hint names Ctrl.
    expect(await page.locator("aside kbd").innerText()).toBe("Ctrl K");

    await page.keyboard.press("Control+k");
    await expect.poll(() => input(page).count()).toBe(1);
    expect(await page.evaluate(() => document.activeElement?.getAttribute("role"))).toBe("combobox");
    expect(await input(page).getAttribute("aria-expanded")).toBe("true");
    expect(await input(page).getAttribute("aria-controls")).toBe("kelta-cmd-list");
    expect(await page.getByRole("listbox").getAttribute("id")).toBe("kelta-cmd-list");
    // Empty query: every entry with group headers, the current view marked.
    expect((await optionNames(page)).map((n) => n.replace("•", "").trim())).toEqual([
      "Overview", "Smart Clean", "Duplicates", "Applications", "Disk Map",
      "Startup", "Maintenance", "Tweaks", "Privacy", "Permissions", "Settings",
    ]);
    expect(await page.getByRole("group").allInnerTexts()).toHaveLength(2);
    expect(await page.getByRole("option", { name: /Overview/u }).innerText()).toContain("•");
    expect(await page.getByTestId("command-palette").innerText()).toMatch(/↑\s*↓\s*↵\s*esc/u);
    expect(await activeId(page)).toBe("kelta-cmd-opt-0");

    await input(page).fill("clean");
    expect(await optionNames(page)).toEqual(["Smart Clean"]);
    await input(page).fill("st");
    expect(await optionNames(page)).toEqual(["Startup", "Smart Clean", "Settings"]);
    expect(await page.getByRole("group").count()).toBe(0);
    expect(await activeId(page)).toBe("kelta-cmd-opt-0");
    await page.keyboard.press("ArrowDown");
    expect(await activeId(page)).toBe("kelta-cmd-opt-1");
    expect(await page.locator("#kelta-cmd-opt-1").getAttribute("aria-selected")).toBe("true");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowUp");
    expect(await activeId(page)).toBe("kelta-cmd-opt-2"); // wrapped to the last
    await page.keyboard.press("ArrowDown");
    expect(await activeId(page)).toBe("kelta-cmd-opt-0"); // and back to the first
    await page.keyboard.press("End");
    expect(await activeId(page)).toBe("kelta-cmd-opt-2");
    await page.keyboard.press("Home");
    expect(await activeId(page)).toBe("kelta-cmd-opt-0");
    await page.keyboard.press("End");
    await page.keyboard.press("Enter");
    await expect.poll(() => currentView(page)).toBe("settings");
    expect(await page.getByRole("dialog").count()).toBe(0);
  });

  it("shows No matches and chooses nothing; the mouse highlights and chooses", async () => {
    const page = await start();
    await page.goto(server.s.url);
    await page.locator('[data-current-view="dashboard"]').waitFor();
    await page.locator("aside").getByRole("button", { name: /Search/u }).click();
    await input(page).fill("zzzz");
    expect(await page.getByTestId("palette-no-matches").innerText()).toBe("No matches");
    await page.keyboard.press("Enter");
    await page.waitForTimeout(150);
    expect(await page.getByRole("dialog").count()).toBe(1);
    expect(await currentView(page)).toBe("dashboard");
    await input(page).fill("");
    await page.locator('[role="option"][data-view="privacy"]').hover();
    expect(await activeId(page)).toBe(await page.locator('[role="option"][data-view="privacy"]').getAttribute("id"));
    await page.locator('[role="option"][data-view="privacy"]').click();
    await expect.poll(() => currentView(page)).toBe("privacy");
    // Reopening starts afresh; Escape closes.
    await page.keyboard.press("Control+k");
    expect(await input(page).inputValue()).toBe("");
    await page.keyboard.press("Escape");
    await expect.poll(() => page.getByRole("dialog").count()).toBe(0);
  });

  it("is accessible in both themes and languages", { timeout: 120_000 }, async () => {
    const page = await start();
    await page.goto(server.s.url);
    await tour(
      page,
      "palette",
      async (mark, lang) => {
        await page.keyboard.press("Control+k");
        await input(page).waitFor();
        await mark("open");
        await input(page).fill(lang === "fr" ? "ré" : "st");
        await mark("query", { axe: false });
        await page.keyboard.press("Escape");
      },
      { everyLang: true },
    );
  });
});

describe.skipIf(!haveBinary())("Full Disk Access gate", () => {
  // The probe answers "no" until the flow lets the real one through (granted on Linux).
  async function startDenied(): Promise<{ page: Page; grant: () => void; asked: () => number }> {
    const page = await start();
    let granted = false;
    let asks = 0;
    await routeCommand(page, "has_full_disk_access", (route: Route) => {
      asks += 1;
      return granted ? route.continue() : fulfillJson(route, false);
    });
    return { page, grant: () => (granted = true), asked: () => asks };
  }

  it("covers the window while access is missing and leaves once the probe says yes", async () => {
    const { page, grant, asked } = await startDenied();
    const settings: unknown[] = [];
    await routeCommand(page, "open_fda_settings", (route) => {
      settings.push(1);
      return fulfillJson(route, null);
    });
    // A page clock that runs on its own and can be moved ahead: the gate's 2.5 s rounds are skipped.
    await page.clock.install();
    await page.goto(server.s.url);
    await page.getByTestId("access-gate").waitFor();
    expect(await page.locator("[data-current-view]").count()).toBe(0);
    expect(await page.getByRole("heading", { level: 1 }).innerText()).toBe("Grant Full Disk Access");
    await page.getByRole("button", { name: /Open Full Disk Access settings/u }).click();
    expect(settings).toHaveLength(1);
    // It keeps asking every 2.5 s while shown.
    const before = asked();
    await page.clock.runFor(5000);
    await expect.poll(asked, { timeout: 2000 }).toBeGreaterThanOrEqual(before + 2);
    expect(await page.getByTestId("access-gate").count()).toBe(1);
    grant();
    await page.locator("[data-current-view]").waitFor({ timeout: 4000 });
    expect(await page.getByTestId("access-gate").count()).toBe(0);
    // It never comes back while the page lives.
    const after = asked();
    await page.clock.runFor(6000);
    // Time for a request the moved clock would have sent to arrive.
    await page.waitForTimeout(500);
    expect(asked()).toBe(after);
  });

  it("asks again at once when the window gains focus", async () => {
    const { page, grant } = await startDenied();
    await page.goto(server.s.url);
    await page.getByTestId("access-gate").waitFor();
    grant();
    await page.evaluate(() => window.dispatchEvent(new Event("focus")));
    await page.locator("[data-current-view]").waitFor({ timeout: 1500 });
  });

  it("can be skipped, speaks French, and is accessible in both themes", { timeout: 120_000 }, async () => {
    const { page } = await startDenied();
    await page.goto(server.s.url);
    await page.getByTestId("access-gate").waitFor();
    // The gate covers the frame: a reload is done when the gate shows. The tour ends in French.
    await tour(page, "access-gate", (mark) => mark("shown"), { everyLang: true, ready: '[data-testid="access-gate"]' });
    expect(await page.getByRole("heading", { level: 1 }).innerText()).toBe("Accès complet au disque");
    await page.getByRole("button", { name: "Continuer sans, pour l'instant" }).click();
    await page.locator("[data-current-view]").waitFor();
  });
});

describe.skipIf(!haveBinary())("bug report", () => {
  it("carries the diagnostics line into the copied text and the mail link", async () => {
    const page = await start();
    await page.context().grantPermissions(["clipboard-read", "clipboard-write"], { origin: server.s.origin });
    const mails: string[] = [];
    // Nothing is handed to the desktop's mail app from a test.
    await routeCommand(page, "open_external", (route, request) => {
      mails.push(String(argsOf(request).url));
      return fulfillJson(route, null);
    });
    await page.goto(server.s.url);
    await page.locator('[data-current-view="dashboard"]').waitFor();
    await page.getByRole("button", { name: "Report a bug" }).click();
    const dialog = page.getByTestId("bug-report");
    await dialog.waitFor();
    expect(await page.evaluate(() => document.activeElement?.tagName)).toBe("TEXTAREA");
    const d = (await call(server.s, "get_diagnostics")).value as { appVersion: string; os: string; arch: string; kernel: string };
    const line = `Vornix ${d.appVersion} · ${d.os} · ${d.arch}${d.kernel ? ` · kernel ${d.kernel}` : ""} · en`;
    await expect.poll(() => page.getByTestId("bug-diagnostics").innerText()).toBe(line);
    await expectAccessible(page, "the bug report");

    // Empty description: the placeholder line goes first.
    await dialog.getByRole("button", { name: "Copy report" }).click();
    await dialog.getByRole("button", { name: "Copied" }).waitFor();
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    expect(copied).toBe(`To: support@vornix.app\nSubject: Vornix bug report\n\n(describe the problem)\n\n— Diagnostics —\n${line}`);
    await dialog.getByRole("button", { name: "Copy report" }).waitFor({ timeout: 3000 });

    await page.getByRole("textbox").fill("  The scan froze at 40%  ");
    await dialog.getByRole("button", { name: "Open in email" }).click();
    await expect.poll(() => mails.length).toBe(1);
    const url = mails[0] ?? "";
    expect(url.startsWith("mailto:support@vornix.app?subject=Vornix%20bug%20report&body=")).toBe(true);
    const body = decodeURIComponent(url.split("&body=")[1] ?? "");
    expect(body).toBe(`The scan froze at 40%\n\n— Diagnostics —\n${line}`);

    // The description stays for the next opening.
    await page.keyboard.press("Escape");
    await page.getByRole("button", { name: "Report a bug" }).click();
    expect(await page.getByRole("textbox").inputValue()).toBe("  The scan froze at 40%  ");
  });

  it("allows mail links through open_external and the opener, and nothing else new", async () => {
    const refused = await call(server.s, "plugin:opener|open_url", { url: "file:///etc/passwd" });
    expect(refused.status).toBe(400);
    const ftp = await call(server.s, "open_external", { url: "ftp://example.com" });
    expect(ftp.value).toBe("Refused: only mailto and http(s) URLs may be opened.");
  });

  it("looks right in both themes and languages", { timeout: 120_000 }, async () => {
    const page = await start();
    await page.goto(server.s.url);
    await tour(
      page,
      "bug-report",
      async (mark, lang) => {
        await page.getByRole("button", { name: lang === "fr" ? "Signaler un bug" : "Report a bug" }).click();
        await page.getByTestId("bug-diagnostics").filter({ hasNotText: "…" }).waitFor();
        await mark("open");
        await page.keyboard.press("Escape");
      },
      { everyLang: true },
    );
  });
});

describe.skipIf(!haveBinary())("update banner", () => {
  it("goes checking, downloading with a percentage, ready, and restarts", async () => {
    const page = await start();
    await installEventTap(page);
    let releaseCheck: () => void = () => undefined;
    let finishDownload: () => void = () => undefined;
    let channel = "";
    const restarts: unknown[] = [];
    await routeCommand(page, "plugin:updater|check", (route) => {
      releaseCheck = () => void fulfillJson(route, { version: "0.2.0", currentVersion: "0.1.57" });
    });
    await routeCommand(page, "plugin:updater|download_and_install", (route, request) => {
      const args = argsOf(request);
      expect(args.version).toBe("0.2.0");
      channel = String(args.onEvent);
      finishDownload = () => void fulfillJson(route, null);
    });
    await routeCommand(page, "plugin:process|restart", (route) => {
      restarts.push(1);
      return fulfillJson(route, null);
    });
    await page.goto(server.s.url);
    const banner = page.locator("[data-update-state]");
    await expect.poll(() => banner.getAttribute("data-update-state")).toBe("checking");
    expect(await banner.innerText()).toContain("Checking for updates…");
    await shoot(page, "update-banner", "checking", "dark", "en");
    releaseCheck();
    await expect.poll(() => channel).not.toBe("");
    expect(await banner.innerText()).toContain("Downloading Vornix 0.2.0…");
    expect(await page.getByTestId("update-percent").innerText()).toBe("0%");
    const send = (message: unknown) => emitEvent(page, "plugin://channel", { id: channel, message });
    await send({ event: "Started", data: { contentLength: 2000 } });
    await send({ event: "Progress", data: { chunkLength: 500 } });
    await expect.poll(() => page.getByTestId("update-percent").innerText()).toBe("25%");
    await send({ event: "Progress", data: { chunkLength: 1000 } });
    await expect.poll(() => page.getByTestId("update-percent").innerText()).toBe("75%");
    // Another call's channel does not move this one.
    await emitEvent(page, "plugin://channel", { id: "other", message: { event: "Progress", data: { chunkLength: 500 } } });
    await page.waitForTimeout(100);
    expect(await page.getByTestId("update-percent").innerText()).toBe("75%");
    await expectAccessible(page, "the update banner while downloading");
    await shoot(page, "update-banner", "downloading", "dark", "en");
    await send({ event: "Finished" });
    finishDownload();
    await expect.poll(() => banner.getAttribute("data-update-state")).toBe("ready");
    expect(await banner.innerText()).toContain("Vornix 0.2.0 is ready");
    expect(await banner.innerText()).toContain("Restart to apply the update.");
    await expectAccessible(page, "the update banner when ready");
    await shoot(page, "update-banner", "ready", "dark", "en");
    await page.getByRole("button", { name: "Restart now" }).click();
    await expect.poll(() => restarts.length).toBe(1);
    await page.getByRole("button", { name: "Dismiss" }).click();
    expect(await banner.count()).toBe(0);
  });

  it("disappears when the check fails or there is nothing new", async () => {
    const page = await start();
    await routeCommand(page, "plugin:updater|check", (route) => fulfillJson(route, "Could not download the update manifest", 400));
    await page.goto(server.s.url);
    await page.locator('[data-current-view="dashboard"]').waitFor();
    await expect.poll(() => page.locator("[data-update-state]").count()).toBe(0);
    const page2 = await start();
    await routeCommand(page2, "plugin:updater|check", (route) => fulfillJson(route, null));
    await page2.goto(server.s.url);
    await page2.locator('[data-current-view="dashboard"]').waitFor();
    await expect.poll(() => page2.locator("[data-update-state]").count()).toBe(0);
  });
});

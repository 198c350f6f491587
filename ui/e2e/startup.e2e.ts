// The Startup view against a real `vornix --serve`: launch agents in the fixture home, login
// items from a stand-in osascript, launchctl recorded.
import { existsSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { AGENTS, LOGIN_ITEMS, appsFixture } from "./support/appsFixture";
import { installScriptedTools, type ScriptedTools } from "./support/scriptedTools";
import { emptyHome } from "./support/fixtureHome";
import { flowsForTests } from "./support/flow";
import { openView } from "./support/prefs";
import { call, haveBinary, type Served } from "./support/server";
import { tour } from "./support/tour";

const startFlow = flowsForTests();

const LISTING = "repeat with li in login items";

async function start(): Promise<{ s: Served; page: Page; home: string; tools: ScriptedTools }> {
  const home = emptyHome();
  const root = appsFixture(home);
  const tools = installScriptedTools();
  tools.setRules("osascript", [
    { match: LISTING, out: LOGIN_ITEMS },
    { match: 'delete login item "Bar Helper"', err: "execution error: User canceled. (-128)", status: 1 },
    { match: "delete login item", status: 0 },
  ]);
  const { s, page } = await startFlow({ home, path: tools.path, dirs: [root, tools.bin], view: "startup" });
  await page.locator("[data-startup-row]").first().waitFor();
  return { s, page, home, tools };
}

type Item = { id: string; path: string; enabled: boolean };

async function agentPath(s: Served, id: string): Promise<Item> {
  const items = (await call(s, "list_startup_items")).value as Item[];
  const it = items.find((i) => i.id === id);
  if (!it) throw new Error(`${id} is not listed`);
  return it;
}

describe.skipIf(!haveBinary())("Startup", () => {
  it("shows both sections with display names and the right controls", async () => {
    const { page } = await start();
    const login = page.locator('[data-startup-row^="login:"]');
    const agents = page.locator('[data-startup-row^="agent:"]');
    expect(await login.count()).toBe(2);
    expect(await agents.count()).toBe(2);
    // Display names: the bundle's stem without its helper suffix; the label's last part.
    expect(await page.locator('[data-startup-row="login:Bar Helper"]').textContent()).toContain("Bar");
    expect(await page.locator(`[data-startup-row="agent:${AGENTS.sync}"]`).textContent()).toContain("Foo");
    expect(await page.locator(`[data-startup-row="agent:${AGENTS.backup}"]`).textContent()).toContain("Backup");
    await page.getByRole("button", { name: "Remove Dropbox" }).waitFor();
    await page.getByRole("switch", { name: "Disable Backup" }).waitFor();
  });

  it("disabling an agent quarantines its plist, never overwriting, and enabling puts it back", async () => {
    const { s, page, home, tools } = await start();
    const id = `agent:${AGENTS.backup}`;
    const original = join(home, "Library/LaunchAgents", AGENTS.backup);
    const content = readFileSync(original, "utf8");

    await page.getByRole("switch", { name: "Disable Backup" }).click();
    await page.getByRole("switch", { name: "Enable Backup" }).waitFor();
    await expect.poll(async () => (await agentPath(s, id)).enabled).toBe(false);
    const quarantined = await agentPath(s, id);
    expect(quarantined.enabled).toBe(false);
    expect(quarantined.path).not.toBe(original);
    expect(quarantined.path.endsWith(`/quarantine/launch-agents/${AGENTS.backup}`)).toBe(true);
    expect(existsSync(original)).toBe(false);
    expect(readFileSync(quarantined.path, "utf8")).toBe(content);
    expect(tools.calls("launchctl")).toEqual([["unload", original]]);

    // A new file of the same name in the agents folder: enabling must not replace it.
    writeFileSync(original, "newer");
    await page.getByRole("switch", { name: "Enable Backup" }).click();
    const error = page.locator(`[data-startup-row="${id}"] [role="alert"]`);
    await error.waitFor();
    expect(await error.textContent()).toContain("A file already exists at the destination");
    expect(await page.getByRole("switch", { name: "Enable Backup" }).getAttribute("aria-checked")).toBe("false");
    expect(readFileSync(original, "utf8")).toBe("newer");
    expect(readFileSync(quarantined.path, "utf8")).toBe(content);

    rmSync(original);
    await page.getByRole("switch", { name: "Enable Backup" }).click();
    // The switch shows the wanted state at once; the move and the load follow.
    await expect.poll(() => tools.calls("launchctl").at(-1)).toEqual(["load", original]);
    await expect.poll(() => existsSync(quarantined.path)).toBe(false);
    expect(await error.count()).toBe(0);
    expect(readFileSync(original, "utf8")).toBe(content);
  });

  it("removes a login item through System Events, and keeps a cancelled one with its error", async () => {
    const { page, tools } = await start();
    await page.getByRole("button", { name: "Remove Dropbox" }).click();
    const dropbox = page.locator('[data-startup-row="login:Dropbox"]');
    await dropbox.getByText("Off", { exact: true }).waitFor();
    expect(await dropbox.getByRole("button").count()).toBe(0);
    await expect.poll(() => tools.calls("osascript").at(-1)).toEqual([
      "-e",
      'tell application "System Events" to delete login item "Dropbox"',
    ]);

    await page.getByRole("button", { name: "Remove Bar" }).click();
    const bar = page.locator('[data-startup-row="login:Bar Helper"]');
    const alert = bar.getByRole("alert");
    await alert.waitFor();
    expect(await alert.textContent()).toContain("Action annulée.");
    expect(await alert.textContent()).toContain("Re-enabling a login item may need you to re-add it");
    await bar.getByText("On", { exact: true }).waitFor();
  });

  it("passes axe-core in both themes, with a row error showing", { timeout: 600_000 }, async () => {
    const { page } = await start();
    await page.setViewportSize({ width: 1280, height: 800 });
    await tour(page, "startup", async (mark) => {
      await openView(page, "startup");
      await page.locator("[data-startup-row]").first().waitFor();
      await mark("list");
      // The cancelled removal leaves its error under the row.
      await page.locator('[data-startup-row="login:Bar Helper"]').getByRole("button").click();
      await page.locator('[data-startup-row="login:Bar Helper"] [role="alert"]').waitFor();
      await mark("row-error");
    });
  });
});

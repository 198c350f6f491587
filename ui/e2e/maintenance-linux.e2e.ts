// The Maintenance view of the Linux profile against a real `vornix --serve --platform linux` on a
// Linux-shaped home, with pkexec, tracker3, fc-cache and update-desktop-database replaced by
// recorders. No systemd-resolved runs here, so the DNS card says there is no cache to flush.
import { join } from "node:path";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { APPLE_WORDS } from "./support/appleWords";
import { expectAccessibleInThemes } from "./support/axe";
import { linuxHome, put } from "./support/fixtureHome";
import { flowsForTests } from "./support/flow";
import { openView, reloadWith, type Lang } from "./support/prefs";
import { shoot } from "./support/screenshots";
import { installScriptedTools, type ScriptedTools } from "./support/scriptedTools";
import { haveBinary } from "./support/server";

const startFlow = flowsForTests();

async function start(lang: Lang): Promise<{ page: Page; tools: ScriptedTools; home: string }> {
  const tools = installScriptedTools();
  const home = linuxHome();
  put(join(home, ".local/share/applications/org.example.Viewer.desktop"), "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer\n");
  const { page } = await startFlow({ home, platform: "linux", path: tools.path, dirs: [tools.bin], prefs: { lang }, view: "maintenance" });
  await page.locator('[data-action="menu"]').waitFor();
  return { page, tools, home };
}

async function runAction(page: Page, id: string, runWord: string): Promise<string> {
  const box = page.locator(`[data-action="${id}"] [data-status]`);
  await page.locator(`[data-action="${id}"]`).getByRole("button").click();
  await page.getByRole("alertdialog").getByRole("button", { name: runWord, exact: true }).click();
  await page.getByRole("alertdialog").waitFor({ state: "detached" });
  await expect.poll(async () => (await box.count()) > 0 && !(await page.locator(`[data-action="${id}"] button`).isDisabled())).toBe(true);
  return (await box.textContent()) ?? "";
}

describe.skipIf(!haveBinary())("Maintenance on Linux", () => {
  it("runs each action against its tool and shows its status box", async () => {
    const { page, tools, home } = await start("en");
    const cards = await page.locator("[data-action]").evaluateAll((els) => els.map((e) => e.getAttribute("data-action")));
    expect(cards).toEqual(["ram", "dns", "spotlight", "fonts", "menu"]);
    expect(await page.locator("body").innerText()).not.toMatch(APPLE_WORDS);
    await page.getByText("Freeing memory asks for your administrator password; the other actions run as you.").waitFor();

    // Only freeing memory says the desktop will ask for a password.
    await page.locator('[data-action="ram"]').getByRole("button").click();
    expect(await page.getByRole("alertdialog").innerText()).toContain("Your desktop will ask for your administrator password.");
    await page.getByRole("alertdialog").getByRole("button", { name: "Cancel" }).click();
    await page.locator('[data-action="fonts"]').getByRole("button").click();
    expect(await page.getByRole("alertdialog").innerText()).not.toContain("password");
    await page.getByRole("alertdialog").getByRole("button", { name: "Cancel" }).click();

    tools.setRules("pkexec", [{ match: "", err: "Error executing command as another user: Request dismissed\n", status: 126 }]);
    expect(await runAction(page, "ram", "Run")).toBe("Cancelled.");
    tools.setRules("pkexec", [{ match: "", err: "Error executing command as another user: Not authorized\n", status: 127 }]);
    expect(await runAction(page, "ram", "Run")).toBe(
      "Error: Not authorised: the system refused this action, or no authentication agent was there to ask for your password.",
    );
    tools.setRules("pkexec", [{ match: "", out: "vm.drop_caches = 1\n" }]);
    expect(await runAction(page, "ram", "Run")).toBe("Memory caches freed.");
    expect(tools.calls("pkexec")).toEqual(Array(3).fill(["/usr/sbin/sysctl", "vm.drop_caches=1"]));

    expect(await runAction(page, "dns", "Run")).toBe("No local DNS cache on this computer — nothing to flush.");
    expect(tools.calls("resolvectl")).toEqual([]);

    expect(await runAction(page, "spotlight", "Run")).toBe("Search reindexing started.");
    expect(tools.calls("tracker3")).toEqual([["reset", "--filesystem"], ["daemon", "--start"]]);

    tools.setRules("fc-cache", [{ match: "-f", err: "/usr/share/fonts: failed to write cache\n", status: 1 }]);
    expect(await runAction(page, "fonts", "Run")).toBe("Error: /usr/share/fonts: failed to write cache");
    tools.setRules("fc-cache", []);
    expect(await runAction(page, "fonts", "Run")).toBe("Font cache rebuilt.");
    expect(tools.calls("fc-cache")).toEqual([["-f"], ["-f"]]);

    expect(await runAction(page, "menu", "Run")).toBe("Applications menu refreshed.");
    expect(tools.calls("update-desktop-database")).toEqual([[join(home, ".local/share/applications")]]);

    // Every box stays, each under its own card.
    expect(await page.locator("[data-action] [data-status]").count()).toBe(5);
    await expectAccessibleInThemes(page, "maintenance on Linux with every status box");
    for (const theme of ["dark", "light"] as const) {
      await reloadWith(page, { theme });
      await openView(page, "maintenance");
      await shoot(page, "maintenance-linux", "cards", theme, "en");
    }
  });

  it("reads in French without naming the Apple system, and words a cancelled prompt the French way", async () => {
    const { page, tools } = await start("fr");
    expect(await page.locator("body").innerText()).not.toMatch(APPLE_WORDS);
    await page.getByText("Libérer la mémoire", { exact: true }).waitFor();
    tools.setRules("pkexec", [{ match: "", status: 126 }]);
    expect(await runAction(page, "ram", "Lancer")).toBe("Action annulée.");
    expect(await runAction(page, "dns", "Lancer")).toBe("Aucun cache DNS local sur cet ordinateur — rien à vider.");
    tools.setRules("tracker3", [{ match: "reset", err: "", status: 1 }]);
    expect(await runAction(page, "spotlight", "Lancer")).toBe("Erreur : The maintenance action failed.");
    await expectAccessibleInThemes(page, "maintenance on Linux in French");
    await shoot(page, "maintenance-linux", "cards", "light", "fr");
  });
});

// The Maintenance view against a real `vornix --serve`, with osascript and xcrun replaced by
// recorders that answer like the real tools.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { installScriptedTools, type ScriptedTools } from "./support/scriptedTools";
import { emptyHome } from "./support/fixtureHome";
import { flowsForTests } from "./support/flow";
import { openView } from "./support/prefs";
import { haveBinary } from "./support/server";
import { tour } from "./support/tour";

const RUNTIMES = {
  "1A2B3C4D-0000-4000-8000-00000000000A": {
    identifier: "1A2B3C4D-0000-4000-8000-00000000000A",
    version: "17.2",
    build: "21C62",
    runtimeIdentifier: "com.apple.CoreSimulator.SimRuntime.iOS-17-2",
    sizeBytes: 7_400_000_000,
    state: "Ready",
    lastUsedAt: "2024-05-03T10:22:00Z",
    deletable: true,
  },
  "1A2B3C4D-0000-4000-8000-00000000000B": {
    version: "10.2",
    runtimeIdentifier: "com.apple.CoreSimulator.SimRuntime.watchOS-10-2",
    sizeBytes: 3_100_000_000,
    state: "Ready",
    deletable: true,
  },
  "1A2B3C4D-0000-4000-8000-00000000000C": {
    version: "1.0",
    runtimeIdentifier: "com.apple.CoreSimulator.SimRuntime.xrOS-1-0",
    sizeBytes: 9_000_000_000,
    state: "Ready",
    deletable: false,
  },
};

const startFlow = flowsForTests();

async function start(locale: "en" | "fr" = "en"): Promise<{ page: Page; tools: ScriptedTools }> {
  const tools = installScriptedTools();
  tools.setRules("osascript", [
    { match: "mdutil -E /", err: "execution error: User canceled. (-128)", status: 1 },
    { match: "dscacheutil", err: "execution error: The administrator user name or password was incorrect. (-60007)", status: 1 },
    { match: "purge", status: 0 },
  ]);
  tools.setRules("xcrun", [
    { match: "list", out: JSON.stringify(RUNTIMES) },
    { match: "delete", status: 0 },
  ]);
  const { page } = await startFlow({
    home: emptyHome(),
    path: tools.path,
    dirs: [tools.bin],
    prefs: { lang: locale },
    view: "maintenance",
  });
  return { page, tools };
}

async function runAction(page: Page, id: string, runWord: string): Promise<void> {
  await page.locator(`[data-action="${id}"]`).getByRole("button").click();
  await page.getByRole("alertdialog").getByRole("button", { name: runWord, exact: true }).click();
  await page.locator(`[data-action="${id}"] [data-status]`).waitFor();
}

describe.skipIf(!haveBinary())("Maintenance", () => {
  it("tells a cancelled prompt from a failure and a success, each under its own card", async () => {
    const { page, tools } = await start("fr");
    await runAction(page, "spotlight", "Lancer");
    const spotlight = page.locator('[data-action="spotlight"] [data-status]');
    expect(await spotlight.getAttribute("data-status")).toBe("cancelled");
    expect(await spotlight.textContent()).toBe("Action annulée.");

    await runAction(page, "dns", "Lancer");
    expect(await page.locator('[data-action="dns"] [data-status]').textContent()).toBe(
      "Erreur : execution error: The administrator user name or password was incorrect. (-60007)",
    );
    await runAction(page, "ram", "Lancer");
    expect(await page.locator('[data-action="ram"] [data-status]').textContent()).toBe("Mémoire inactive purgée.");
    // The earlier boxes stay.
    expect(await spotlight.textContent()).toBe("Action annulée.");
    expect(tools.calls("osascript")).toEqual([
      ["-e", 'do shell script "mdutil -E /" with administrator privileges'],
      ["-e", 'do shell script "dscacheutil -flushcache; killall -HUP mDNSResponder" with administrator privileges'],
      ["-e", 'do shell script "purge" with administrator privileges'],
    ]);
  });

  it("shows Cancelled. in English for the same answer", async () => {
    const { page } = await start("en");
    await runAction(page, "spotlight", "Run");
    expect(await page.locator('[data-action="spotlight"] [data-status]').textContent()).toBe("Cancelled.");
  });

  it("deletes two simulator runtimes through two calls of the tool with their identifiers", async () => {
    const { page, tools } = await start("en");
    const ids = Object.keys(RUNTIMES);
    const box = (id: string) => page.locator(`[data-runtime="${id}"] [role="checkbox"]`);
    await box(ids[0]!).waitFor();
    expect(await page.locator("[data-runtime]").first().textContent()).toContain("visionOS 1.0");
    expect(await page.locator(`[data-runtime="${ids[0]}"]`).textContent()).toContain("Ready · last used 2024-05-03");
    // A runtime the tool marks as not deletable cannot be ticked.
    expect(await box(ids[2]!).isDisabled()).toBe(true);

    await box(ids[1]!).click();
    await box(ids[0]!).click();
    await page.getByText("10.5 GB selected").waitFor();
    await page.getByRole("button", { name: "Remove permanently…" }).click();
    const dialog = page.getByRole("alertdialog");
    expect(await dialog.textContent()).toContain("2 runtimes (10.5 GB) will be removed via Xcode.");
    await dialog.getByRole("button", { name: "Remove 10.5 GB" }).click();
    await page.getByText("Removed 2 runtimes.").waitFor();
    const deletes = tools.calls("xcrun").filter((c) => c[2] === "delete");
    expect(deletes).toEqual([
      ["simctl", "runtime", "delete", ids[0]],
      ["simctl", "runtime", "delete", ids[1]],
    ]);
    // The list was asked for again after the removal.
    await expect.poll(() => tools.calls("xcrun").filter((c) => c[2] === "list").length).toBe(2);
  });

  it("passes axe-core in both themes with status boxes and the runtime confirmation", { timeout: 600_000 }, async () => {
    const { page } = await start("en");
    await page.setViewportSize({ width: 1280, height: 800 });
    await tour(page, "maintenance", async (mark) => {
      await openView(page, "maintenance");
      await page.locator("[data-runtime]").first().waitFor();
      await mark("idle");
      for (const id of ["ram", "dns", "spotlight"]) {
        await page.locator(`[data-action="${id}"]`).getByRole("button").click();
        await page.getByRole("alertdialog").getByRole("button").last().click();
        await page.locator(`[data-action="${id}"] [data-status]`).waitFor();
      }
      await page.locator("[data-runtime] [role='checkbox']:not([disabled])").first().click();
      await mark("statuses");
      await page.getByRole("button", { name: /Remove permanently|Supprimer définitivement/u }).click();
      await page.getByRole("alertdialog").waitFor();
      await mark("confirm");
      await page.keyboard.press("Escape");
      await page.getByRole("alertdialog").waitFor({ state: "detached" });
    });
  });
});

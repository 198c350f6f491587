// The Tweaks view against a real `vornix --serve` whose `defaults`, `killall` and `chflags` are
// stand-ins that record their arguments and keep what is written.
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { installFakeTools, type FakeTools } from "./support/fakeTools";
import { emptyHome } from "./support/fixtureHome";
import { flowForFile } from "./support/flow";
import { openView, reloadWith } from "./support/prefs";
import { haveBinary } from "./support/server";
import { tour } from "./support/tour";

describe.skipIf(!haveBinary())("tweaks", () => {
  let tools: FakeTools;
  const flow = flowForFile(() => {
    const toolDir = mkdtempSync(join(tmpdir(), "vornix-e2e-tools-"));
    tools = installFakeTools(toolDir, join(toolDir, "unused.db"));
    // The system's values before the view acts.
    tools.setDefault("com.apple.dock", "autohide", "1");
    tools.setDefault("com.apple.screencapture", "type", "png");
    tools.failWrites("AppleShowAllFiles");
    tools.ignoreWrites("static-only");
    return { home: emptyHome(), path: tools.path, dirs: [toolDir] };
  });

  const sw = (name: string) => flow.page.getByRole("switch", { name, exact: true });
  /** Clicks a switch and waits until the back end has answered (the switch is usable again). */
  const flip = async (name: string) => {
    const before = tools.calls("defaults").length;
    await sw(name).click();
    await expect.poll(() => tools.calls("defaults").length).toBeGreaterThan(before);
    await expect.poll(() => flow.page.locator(`[data-tweak][aria-busy="true"]`).count()).toBe(0);
    await expect.poll(() => sw(name).isEnabled()).toBe(true);
  };

  it("shows the twelve switches in four groups with the values the system holds", async () => {
    const { page } = flow;
    await openView(page, "tweaks");
    await sw("Auto-hide the Dock").waitFor();
    expect(await page.getByRole("switch").count()).toBe(12);
    expect(await page.locator("main h2").allInnerTexts()).toEqual(["SCREENSHOTS", "FINDER", "DOCK", "GENERAL"]);
    expect(await sw("Auto-hide the Dock").getAttribute("aria-checked")).toBe("true");
    expect(await sw("Save screenshots as JPG").getAttribute("aria-checked")).toBe("false");
  });

  it("flipping a switch runs the exact tool arguments and shows the value read back", async () => {
    const { page } = flow;
    tools.clearCalls();
    await flip("Save screenshots as JPG");
    expect(await sw("Save screenshots as JPG").getAttribute("aria-checked")).toBe("true");
    expect(tools.calls("defaults")).toEqual([
      ["write", "com.apple.screencapture", "type", "jpg"],
      ["read", "com.apple.screencapture", "type"],
    ]);
    expect(tools.calls("killall")).toEqual([["SystemUIServer"]]);

    // On means false here, and nothing is restarted.
    tools.clearCalls();
    await flip("Disable window animations");
    expect(await sw("Disable window animations").getAttribute("aria-checked")).toBe("true");
    expect(tools.calls("defaults")[0]).toEqual([
      "write",
      "NSGlobalDomain",
      "NSAutomaticWindowAnimationsEnabled",
      "-bool",
      "false",
    ]);
    expect(tools.calls("killall")).toEqual([]);

    // The instant Dock writes a number to turn on and deletes the key to turn off.
    tools.clearCalls();
    await flip("Instant Dock (no delay)");
    expect(await sw("Instant Dock (no delay)").getAttribute("aria-checked")).toBe("true");
    await flip("Instant Dock (no delay)");
    expect(await sw("Instant Dock (no delay)").getAttribute("aria-checked")).toBe("false");
    expect(tools.calls("defaults").filter((c) => c[0] !== "read")).toEqual([
      ["write", "com.apple.dock", "autohide-delay", "-float", "0"],
      ["delete", "com.apple.dock", "autohide-delay"],
    ]);
    expect(tools.calls("killall")).toEqual([["Dock"], ["Dock"]]);
    await expect(page.locator('[data-tweak] [role="alert"]').count()).resolves.toBe(0);
  });

  it("a tool failure shows the row's error and puts the switch back to the real value", async () => {
    const { page } = flow;
    tools.clearCalls();
    await sw("Show hidden files").click();
    const row = page.locator('[data-tweak="finder-hidden-files"]');
    await expect.poll(() => row.getByRole("alert").textContent()).toBe("`defaults` returned an error");
    expect(await sw("Show hidden files").getAttribute("aria-checked")).toBe("false");
    expect(tools.calls("killall")).toEqual([]);
    // Trying again clears the old text first.
    tools.clearCalls();
    await sw("Show hidden files").click();
    await expect.poll(() => tools.calls("defaults").length).toBeGreaterThan(0);
    await expect.poll(() => row.getByRole("alert").count()).toBe(1);
  });

  it("a write that the system does not keep leaves the switch where the system says", async () => {
    tools.clearCalls();
    await flip("Show only active apps in the Dock");
    expect(tools.calls("defaults")[0]).toEqual(["write", "com.apple.dock", "static-only", "-bool", "true"]);
    expect(await sw("Show only active apps in the Dock").getAttribute("aria-checked")).toBe("false");
  });

  it("is accessible and readable in both themes and languages", { timeout: 240_000 }, async () => {
    const { page } = flow;
    await tour(
      page,
      "tweaks",
      async (mark) => {
        await openView(page, "tweaks");
        await page.locator('[data-tweak="dock-autohide"]').waitFor();
        await mark("ready");
      },
      { everyLang: true },
    );
    // The last round was French.
    await sw("Captures d'écran en JPG").waitFor();
    expect(await page.locator("main h1").innerText()).toBe("Ajustements");
    await reloadWith(page, { theme: "dark", lang: "en" });
  });
});

// Permissions, unused runtimes and settings links of the Linux profile against a real
// `vornix --serve --platform linux` on a Linux-shaped home: the desktop's real permission store
// on a private session bus, Flatpak installations from files, and recorders for `flatpak` and
// `gnome-control-center`.
import { chmodSync, mkdtempSync, unlinkSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { APPLE_WORDS } from "./support/appleWords";
import { expectAccessibleInThemes } from "./support/axe";
import { addFlatpaks, FLATPAK, flatpakUninstaller } from "./support/flatpakFixture";
import { linuxHome } from "./support/fixtureHome";
import { flowsForTests } from "./support/flow";
import { havePermissionStore, startPermissionStore, type PermissionStore } from "./support/permissionStore";
import { openView, reloadWith, type Lang } from "./support/prefs";
import { shoot } from "./support/screenshots";
import { installScriptedTools, type ScriptedTools } from "./support/scriptedTools";
import { haveBinary } from "./support/server";

const startFlow = flowsForTests();

interface Started {
  page: Page;
  tools: ScriptedTools;
  home: string;
  store: PermissionStore | null;
}

async function start(lang: Lang, view: string, withStore = true): Promise<Started> {
  const tools = installScriptedTools(["flatpak"]);
  const home = linuxHome();
  const root = mkdtempSync(join(tmpdir(), "vornix-e2e-root-"));
  addFlatpaks(home, root);
  let store: PermissionStore | null = null;
  if (withStore) {
    store = startPermissionStore(home);
    store.set("devices", "camera", FLATPAK.app, ["yes"]);
    store.set("location", "location", FLATPAK.app, ["EXACT", "0"]);
    store.set("notifications", "notification", "snap.spotify", ["yes"]);
  }
  const { page } = await startFlow({
    home,
    platform: "linux",
    path: tools.path,
    args: ["--system-root", root],
    env: store?.env ?? {},
    dirs: [tools.bin, root],
    onEnd: () => store?.stop(),
    prefs: { lang, theme: "light" },
    view,
  });
  return { page, tools, home, store };
}

const chips = (page: Page, client: string) =>
  page.locator(`[data-client="${client}"] [data-chip]`).evaluateAll((els) => els.map((e) => e.getAttribute("data-chip")));

describe.skipIf(!haveBinary() || !havePermissionStore())("Permissions on Linux", () => {
  it("lists portal and sandbox permissions, resets one, and sees it gone", async () => {
    const { page, store } = await start("en", "permissions");
    const maps = page.locator(`[data-client="${FLATPAK.app}"]`);
    await maps.waitFor();
    expect(await maps.innerText()).toContain(FLATPAK.appName);
    expect(await chips(page, FLATPAK.app)).toEqual(["camera", "files", "location"]);
    expect(await page.locator("body").innerText()).not.toMatch(APPLE_WORDS);
    await expectAccessibleInThemes(page, "permissions on Linux");
    for (const theme of ["dark", "light"] as const) {
      await reloadWith(page, { theme });
      await openView(page, "permissions");
      await maps.waitFor();
      await shoot(page, "permissions-linux", "list", theme, "en");
    }

    await maps.getByRole("button", { name: "Revoke access — Camera" }).click();
    const dialog = page.getByRole("alertdialog");
    expect(await dialog.innerText()).toContain("Maps will lose Camera access.");
    await dialog.getByRole("button", { name: "Revoke", exact: true }).click();
    await page.getByText("Revoked Camera for Maps.").waitFor();
    await expect.poll(() => chips(page, FLATPAK.app)).toEqual(["files", "location"]);
    // The store itself no longer holds the row.
    expect(store?.lookup("devices", "camera")).not.toContain(FLATPAK.app);
  });

  it("reads in French and says plainly when there is no permission store", async () => {
    const { page } = await start("fr", "permissions", false);
    const card = page.getByTestId("store-card");
    await card.waitFor();
    expect(await card.innerText()).toContain("Le magasin des permissions est illisible");
    expect(await page.locator("body").innerText()).not.toMatch(APPLE_WORDS);
    await expectAccessibleInThemes(page, "permissions on Linux without a store, in French");
    await shoot(page, "permissions-linux", "no-store", "light", "fr");
  });

  it("lists the permissions in French", async () => {
    const { page } = await start("fr", "permissions");
    await page.locator(`[data-client="${FLATPAK.app}"]`).waitFor();
    expect(await page.locator("body").innerText()).not.toMatch(APPLE_WORDS);
    await shoot(page, "permissions-linux", "list", "light", "fr");
  });
});

describe.skipIf(!haveBinary())("Runtimes and settings links on Linux", () => {
  it("uninstalls one unused runtime and sees it gone", async () => {
    const { page, tools, home } = await start("en", "maintenance", false);
    writeFileSync(join(tools.bin, "flatpak"), flatpakUninstaller(home));
    chmodSync(join(tools.bin, "flatpak"), 0o755);
    const section = page.locator("section", { has: page.getByRole("heading", { name: "Unused Flatpak runtimes" }) });
    await section.waitFor();
    const rows = () => section.locator("[data-runtime]").evaluateAll((els) => els.map((e) => e.getAttribute("data-runtime")));
    expect(await rows()).toEqual([FLATPAK.unusedUser, FLATPAK.unusedSystem]);
    expect(await section.innerText()).toContain("your installation");
    expect(await page.locator("body").innerText()).not.toMatch(APPLE_WORDS);
    await expectAccessibleInThemes(page, "maintenance runtimes on Linux");
    await section.locator("ul").scrollIntoViewIfNeeded();
    await shoot(page, "maintenance-linux", "runtimes", "light", "en");

    await section.locator(`[data-runtime="${FLATPAK.unusedUser}"]`).getByRole("checkbox").click();
    await section.getByRole("button", { name: "Remove permanently…" }).click();
    const dialog = page.getByRole("alertdialog");
    expect(await dialog.innerText()).toContain("will be uninstalled by Flatpak");
    await dialog.getByRole("button", { name: /^Remove / }).click();
    await section.getByText("Removed 1 runtime.").waitFor();
    await expect.poll(rows).toEqual([FLATPAK.unusedSystem]);
    expect(tools.calls("flatpak")).toEqual([["uninstall", "--user", "--noninteractive", FLATPAK.unusedUser]]);
  });

  it("opens GNOME Settings panels, and says so when there is no settings program", async () => {
    const { page, tools } = await start("fr", "settings", false);
    const shortcuts = page.getByTestId("system-shortcuts");
    await shortcuts.waitFor();
    expect(await page.locator("body").innerText()).not.toMatch(APPLE_WORDS);
    await shortcuts.getByRole("button", { name: "Confidentialité (historique et corbeille)" }).click();
    await expect.poll(() => tools.calls("gnome-control-center")).toEqual([["usage"]]);
    await shortcuts.scrollIntoViewIfNeeded();
    await shoot(page, "settings-linux", "shortcuts", "light", "fr");
    unlinkSync(join(tools.bin, "gnome-control-center"));
    await shortcuts.getByRole("button", { name: "Apparence (style sombre)" }).click();
    await shortcuts.getByRole("alert").getByText(/Les Paramètres de GNOME \(gnome-control-center\) ne sont pas installés/u).waitFor();
    await expectAccessibleInThemes(page, "settings on Linux with no settings program");
  });
});

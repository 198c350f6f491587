// Uninstalling on the Linux profile against a real `vornix --serve --platform linux` on a
// Linux-shaped home: an AppImage and its leftovers go to the desktop Trash and come back with
// Undo; a user Flatpak is handed to `flatpak` and its data folder goes to the Trash; a Debian
// package shows what apt would remove and is handed to PackageKit. The package tools are
// recorders; the inventory's answer is given by the page's route so each kind is one known row.
import { existsSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import type { AppEntry } from "../src/uninstaller/types";
import { APPLE_WORDS } from "./support/appleWords";
import { expectAccessibleInThemes } from "./support/axe";
import { fulfillJson, routeCommand } from "./support/ipcRoute";
import { emptyHome, linuxHome, put } from "./support/fixtureHome";
import { flowsForTests } from "./support/flow";
import type { Lang } from "./support/prefs";
import { shoot } from "./support/screenshots";
import { installScriptedTools, PACKAGE_TOOL_NAMES, type ScriptedTools } from "./support/scriptedTools";
import { haveBinary } from "./support/server";
import { trashedNames } from "./support/trashContents";
import { confirmAndHoldUndo } from "./support/undoNotice";

const startFlow = flowsForTests();

function entry(name: string, path: string, kind: string, bundleId: string, bytes: number): AppEntry {
  return {
    name,
    bundleId,
    path,
    sizeBytes: bytes,
    bundleBytes: bytes,
    footprintBytes: bytes,
    steamAppId: null,
    version: null,
    isSystem: false,
    location: kind === "deb" ? "system" : "user",
    kind,
  };
}

interface Setup {
  page: Page;
  tools: ScriptedTools;
  home: string;
  image: string;
  flatpak: string;
  deb: string;
}

async function start(lang: Lang): Promise<Setup> {
  const tools = installScriptedTools(PACKAGE_TOOL_NAMES);
  const home = linuxHome();
  const image = join(home, "Applications/Notely.AppImage");
  put(image, Buffer.alloc(400_000, 0x41));
  put(join(home, ".config/Notely/settings.json"), Buffer.alloc(60_000, 0x7b));
  put(join(home, ".local/share/applications/notely.desktop"), `[Desktop Entry]\nType=Application\nName=Notely\nExec=${image} %U\n`);
  const flatpak = join(home, ".local/share/flatpak/exports/share/applications/org.gimp.GIMP.desktop");
  put(flatpak, "[Desktop Entry]\nType=Application\nName=GIMP\nExec=/usr/bin/flatpak run org.gimp.GIMP\nX-Flatpak=org.gimp.GIMP\n");
  // The system's own files, in a folder of this run's (never a shared place under /tmp).
  const root = emptyHome();
  const deb = join(root, "usr/share/applications/kept.desktop");
  put(deb, "[Desktop Entry]\nType=Application\nName=Kept\nExec=kept\n");
  put(join(home, ".config/kept/kept.conf"), "k");
  tools.setRules("dpkg-query", [{ match: "", out: `kept: ${deb}\n` }]);
  tools.setRules("apt-get", [{ match: "-s", out: "NOTE: This is only a simulation!\nRemv kept-data [1.0-1]\nRemv kept [1.0-1]\n" }]);

  const apps = [
    entry("Notely", image, "appimage", "", 400_000),
    entry("GIMP", flatpak, "flatpak-user", "org.gimp.GIMP", 300_000_000),
    entry("Kept", deb, "deb", "kept", 90_000_000),
  ];
  const { page } = await startFlow({
    home,
    platform: "linux",
    path: tools.path,
    dirs: [tools.bin],
    prepare: (page) => routeCommand(page, "list_applications", (route) => fulfillJson(route, apps)),
    prefs: { lang },
    view: "uninstaller",
  });
  await page.locator("[data-app-row]").first().waitFor();
  return { page, tools, home, image, flatpak, deb };
}

async function openApp(page: Page, path: string): Promise<void> {
  await page.locator(`[data-app-row="${path}"]`).click();
  await page.locator("[data-leftover]").first().waitFor();
}

describe.skipIf(!haveBinary())("Applications on Linux", () => {
  it("moves an AppImage and its leftovers to the Trash, and Undo puts all three back", async () => {
    const { page, home, image } = await start("en");
    await openApp(page, image);
    const menu = join(home, ".local/share/applications/notely.desktop");
    const settings = join(home, ".config/Notely");
    expect(await page.getByTestId("ticked-count").textContent()).toBe("2 / 2 selected");
    await page.getByRole("heading", { name: "Settings" }).waitFor();
    await page.getByRole("heading", { name: "Menu entry" }).waitFor();
    expect(await page.locator("body").innerText()).not.toMatch(APPLE_WORDS);
    await expectAccessibleInThemes(page, "Linux AppImage detail");
    await shoot(page, "uninstaller-linux", "appimage-detail", "light", "en");

    await page.getByRole("button", { name: "Uninstall", exact: true }).click();
    const dialog = page.getByRole("alertdialog");
    expect(await dialog.innerText()).toContain("Notely and 2 leftovers (3 items)");
    const undo = await confirmAndHoldUndo(page);
    await page.getByText(/^Notely uninstalled — .+ moved to the Trash, restorable\.$/u).waitFor();
    for (const p of [image, menu, settings]) expect(existsSync(p)).toBe(false);
    expect(trashedNames(home)).toEqual(expect.arrayContaining(["Notely.AppImage", "Notely", "notely.desktop"]));

    await undo.click();
    await page.getByText(/^Put back: /u).waitFor();
    for (const p of [image, menu, join(settings, "settings.json")]) expect(existsSync(p)).toBe(true);
    expect(await page.locator("body").innerText()).not.toMatch(APPLE_WORDS);
  });

  it("hands a user Flatpak to flatpak, then trashes its data folder", async () => {
    const { page, tools, home, flatpak } = await start("en");
    await openApp(page, flatpak);
    const data = join(home, ".var/app/org.gimp.GIMP");
    await page.locator(`[data-leftover="${data}"]`).waitFor();
    await page.getByText("The application is removed by Flatpak for your account; no password is needed.").waitFor();

    await page.getByRole("button", { name: "Uninstall", exact: true }).click();
    const dialog = page.getByRole("alertdialog");
    expect(await dialog.innerText()).toContain("GIMP will be removed by Flatpak, and 1 leftover goes to the Trash");
    await dialog.getByRole("button", { name: "Remove", exact: true }).click();
    await page.getByText(/^GIMP removed by Flatpak — .+ of leftovers moved to the Trash, restorable\.$/u).waitFor();
    expect(tools.calls("flatpak")).toEqual([["uninstall", "--user", "--noninteractive", "org.gimp.GIMP"]]);
    expect(existsSync(data)).toBe(false);
    expect(trashedNames(home)).toContain("org.gimp.GIMP");
  });

  for (const lang of ["en", "fr"] as const) {
    it(`shows what apt would remove for a Debian package and hands it to PackageKit (${lang})`, async () => {
      const { page, tools, deb } = await start(lang);
      await openApp(page, deb);
      const preview = page.getByTestId("removal-preview");
      await preview.getByText("kept-data", { exact: true }).waitFor();
      expect(await preview.innerText()).toContain(lang === "en" ? "Handed to PackageKit" : "Confiée à PackageKit");
      expect(tools.calls("apt-get")).toEqual([["-s", "remove", "kept"]]);
      expect(await page.locator("body").innerText()).not.toMatch(APPLE_WORDS);
      await expectAccessibleInThemes(page, `Linux package detail (${lang})`);
      await shoot(page, "uninstaller-linux", "deb-detail", "light", lang);

      // A dismissed password prompt: said plainly, nothing removed.
      tools.setRules("pkcon", [{ match: "", out: "Fatal error: Failed to obtain authentication.\n", status: 1 }]);
      await page.getByRole("button", { name: lang === "en" ? "Uninstall" : "Désinstaller", exact: true }).click();
      const dialog = page.getByRole("alertdialog");
      await shoot(page, "uninstaller-linux", "deb-confirm", "light", lang);
      await expectAccessibleInThemes(page, `Linux package confirmation (${lang})`);
      await dialog.getByRole("button", { name: lang === "en" ? "Remove" : "Supprimer", exact: true }).click();
      await page
        .getByText(
          lang === "en"
            ? "Uninstall cancelled — the password prompt was dismissed, so nothing was removed."
            : "Désinstallation annulée — la demande de mot de passe a été fermée, rien n'a été supprimé.",
        )
        .waitFor();
      await shoot(page, "uninstaller-linux", "deb-cancelled", "light", lang);

      tools.setRules("pkcon", [{ match: "", out: "Removing packages\n" }]);
      await page.getByRole("button", { name: lang === "en" ? "Uninstall" : "Désinstaller", exact: true }).click();
      await dialog.getByRole("button", { name: lang === "en" ? "Remove" : "Supprimer", exact: true }).click();
      await page.locator('[data-notice="success"]').waitFor();
      expect(tools.calls("pkcon")).toEqual([
        ["-y", "remove", "kept"],
        ["-y", "remove", "kept"],
      ]);
      await shoot(page, "uninstaller-linux", "deb-removed", "light", lang);
    });
  }
});

// Applications in the Linux profile against a real `vornix --serve --platform linux`: a folder
// standing in for "/" with a Debian package's entry (and the package database saying so), an
// entry no package owns, the system Flatpak installation's export; the home's own entry,
// a user Flatpak and an AppImage; a `flatpak` stand-in answering the one listing call. Each row
// carries its kind's badge, names follow the page's language, an SVG-only icon is drawn, and the
// view passes axe-core in both themes and reads as Linux in both languages.
import { chmodSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { APPLE_WORDS } from "./support/appleWords";
import { linuxHome, put } from "./support/fixtureHome";
import { flowForFile } from "./support/flow";
import { openView, reloadWith } from "./support/prefs";
import { haveBinary } from "./support/server";
import { tour } from "./support/tour";

const SVG =
  '<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><rect width="16" height="16" rx="3" fill="#2563eb"/></svg>';

const entry = (name: string, exec: string, more = "") =>
  `[Desktop Entry]\nType=Application\nName=${name}\nExec=${exec}\n${more}`;

describe.skipIf(!haveBinary())("Applications on Linux", () => {
  const row = (page: Page, name: string) => page.locator("[data-app-row]").filter({ hasText: name });

  const flow = flowForFile(() => {
    const home = linuxHome();
    const root = mkdtempSync(join(tmpdir(), "vornix-root-"));
    const apps = join(root, "usr/share/applications");
    put(join(apps, "org.example.Editor.desktop"), entry("Text Editor", "editor %F", "Name[fr]=Éditeur de texte\nIcon=org.example.Editor\n"));
    put(join(apps, "hand-made.desktop"), entry("Hand Made", "hand"));
    put(join(apps, "hidden.desktop"), entry("Hidden Helper", "helper", "NoDisplay=true\n"));
    put(
      join(root, "var/lib/dpkg/status"),
      "Package: example-editor\nStatus: install ok installed\nInstalled-Size: 51200\nVersion: 3.4-1\n\n",
    );
    put(join(root, "var/lib/dpkg/info/example-editor.list"), "/usr/share/applications/org.example.Editor.desktop\n");
    put(
      join(root, "usr/share/icons/hicolor/index.theme"),
      "[Icon Theme]\nName=Hicolor\nDirectories=scalable/apps\n[scalable/apps]\nSize=128\nMinSize=8\nMaxSize=512\nType=Scalable\n",
    );
    put(join(root, "usr/share/icons/hicolor/scalable/apps/org.example.Editor.svg"), SVG);
    put(
      join(root, "var/lib/flatpak/exports/share/applications/org.example.Chat.desktop"),
      entry("Chat", "/usr/bin/flatpak run org.example.Chat", "X-Flatpak=org.example.Chat\n"),
    );
    put(
      join(home, ".local/share/flatpak/exports/share/applications/org.example.Maps.desktop"),
      entry("Maps", "/usr/bin/flatpak run org.example.Maps", "Name[fr]=Cartes\nX-Flatpak=org.example.Maps\n"),
    );
    put(join(home, ".local/share/applications/notes.desktop"), entry("Notes", "notes"));
    put(join(home, "Applications/Drawing.AppImage"), Buffer.alloc(400_000, 0x41));
    const bin = mkdtempSync(join(tmpdir(), "vornix-bin-"));
    put(
      join(bin, "flatpak"),
      "#!/bin/sh\nprintf 'org.example.Maps\\t46.1\\tuser\\t25.0 MB\\norg.example.Chat\\t2.0\\tsystem\\t120.0 MB\\n'\n",
    );
    chmodSync(join(bin, "flatpak"), 0o755);
    return {
      home,
      platform: "linux",
      args: ["--system-root", root],
      path: `${bin}:${process.env.PATH ?? "/usr/bin:/bin"}`,
      dirs: [root, bin],
    };
  });

  it("lists each application with its kind, its owner's version and size, and its icon", async () => {
    const { page } = flow;
    await reloadWith(page, { lang: "en", theme: "dark" });
    await openView(page, "uninstaller");
    await page.locator("[data-app-row]").first().waitFor();
    const kinds = async (name: string) => row(page, name).locator("[data-kind]").getAttribute("data-kind");
    expect(await kinds("Text Editor")).toBe("deb");
    expect(await kinds("Hand Made")).toBe("local");
    expect(await kinds("Chat")).toBe("flatpak-system");
    expect(await kinds("Maps")).toBe("flatpak-user");
    expect(await kinds("Notes")).toBe("user");
    expect(await kinds("Drawing")).toBe("appimage");
    expect(await page.locator("[data-app-row]").count()).toBe(6);
    expect(await row(page, "Hidden Helper").count()).toBe(0);

    const editor = await row(page, "Text Editor").innerText();
    expect(editor).toContain("Debian package");
    expect(editor).toContain("3.4-1");
    expect(editor).toContain("52.4 MB");
    expect(await row(page, "Maps").innerText()).toContain("Flatpak · user");
    // The SVG-only icon arrives drawn; the others keep their initials.
    await row(page, "Text Editor").locator("img").waitFor();
    expect(await page.locator("body").innerText()).not.toMatch(APPLE_WORDS);
  });

  it("names the applications in French with French badges", async () => {
    const { page } = flow;
    await reloadWith(page, { lang: "fr", theme: "light" });
    await openView(page, "uninstaller");
    await row(page, "Éditeur de texte").waitFor();
    expect(await row(page, "Éditeur de texte").innerText()).toContain("Paquet Debian");
    expect(await row(page, "Cartes").innerText()).toContain("Flatpak · utilisateur");
    expect(await page.locator("body").innerText()).not.toMatch(APPLE_WORDS);
    await reloadWith(page, { lang: "en", theme: "dark" });
  });

  it("reads well in both languages and both themes", { timeout: 240_000 }, async () => {
    await tour(
      flow.page,
      "uninstaller-linux",
      async (mark) => {
        await openView(flow.page, "uninstaller");
        await flow.page.locator("[data-kind]").first().waitFor();
        await flow.page.locator("[data-app-row] img").first().waitFor();
        await mark("list");
      },
      { everyLang: true },
    );
    await reloadWith(flow.page, { theme: "dark", lang: "en" });
  });
});

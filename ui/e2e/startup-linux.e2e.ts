// Startup and Tweaks of the Linux profile against a real `vornix --serve --platform linux` on a
// Linux-shaped home: autostart entries switched off and on (the files checked after each), a
// user's own entry to the Trash and back, a unit without a user manager, and a tweak flipped
// and read back with the real `gsettings` on GLib's keyfile backend in the fixture home.
import { spawnSync } from "node:child_process";
import { chmodSync, existsSync, mkdtempSync, readFileSync, readdirSync } from "node:fs";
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

const SYSTEM_SPELL = "[Desktop Entry]\nType=Application\nName=Spell Checker\nExec=/usr/bin/spelld\nOnlyShowIn=GNOME;\n";
const OWN_NOTES = "# mine\n[Desktop Entry]\nType=Application\nName=Notes\nName[fr]=Notes\nExec=notes --tray\n";

describe.skipIf(!haveBinary())("Startup and Tweaks on Linux", () => {
  let root: string;
  let env: Record<string, string>;

  const gsettings = (...args: string[]) =>
    spawnSync("gsettings", args, { env: { ...env, HOME: flow.s.home, PATH: process.env.PATH ?? "/usr/bin:/bin" }, encoding: "utf8" })
      .stdout.trim();
  const row = (page: Page, id: string) => page.locator(`[data-startup-row="${id}"]`);

  const flow = flowForFile(() => {
    const home = linuxHome();
    root = mkdtempSync(join(tmpdir(), "vornix-root-"));
    put(join(root, "etc/xdg/autostart/spell.desktop"), SYSTEM_SPELL);
    put(join(home, ".config/autostart/notes.desktop"), OWN_NOTES);
    put(join(home, ".config/systemd/user/sync.service"), "[Unit]\nDescription=File sync\n[Service]\nExecStart=/usr/bin/sync-it\n");
    // systemctl as on this machine's containers: no user manager to talk to.
    const bin = mkdtempSync(join(tmpdir(), "vornix-bin-"));
    put(join(bin, "systemctl"), "#!/bin/sh\necho 'Failed to connect to bus: No medium found' >&2\nexit 1\n");
    chmodSync(join(bin, "systemctl"), 0o755);
    env = { GSETTINGS_BACKEND: "keyfile", XDG_CONFIG_HOME: join(home, ".config"), XDG_DATA_DIRS: "/usr/share" };
    return {
      home,
      platform: "linux",
      args: ["--system-root", root],
      path: `${bin}:${process.env.PATH ?? "/usr/bin:/bin"}`,
      env,
      dirs: [root, bin],
    };
  });

  it("switches a system entry off through a user copy and back on, leaving the system's file alone", async () => {
    const { page } = flow;
    await openView(page, "startup");
    const spell = row(page, "autostart:spell.desktop");
    await spell.waitFor();
    expect(await spell.innerText()).toContain("Only in GNOME");
    const copy = join(flow.s.home, ".config/autostart/spell.desktop");

    await page.getByRole("switch", { name: "Disable Spell Checker" }).click();
    await page.getByRole("switch", { name: "Enable Spell Checker" }).waitFor();
    await expect.poll(() => existsSync(copy) && readFileSync(copy, "utf8")).toBe(
      "[Desktop Entry]\nHidden=true\nType=Application\nName=Spell Checker\nExec=/usr/bin/spelld\nOnlyShowIn=GNOME;\n",
    );
    await spell.getByText("Off", { exact: true }).waitFor();

    await page.getByRole("switch", { name: "Enable Spell Checker" }).click();
    await spell.getByText("On", { exact: true }).waitFor();
    await expect.poll(() => existsSync(copy)).toBe(false);
    expect(readFileSync(join(root, "etc/xdg/autostart/spell.desktop"), "utf8")).toBe(SYSTEM_SPELL);
  });

  it("switches the user's own entry off and on, the file byte-identical after", async () => {
    const { page } = flow;
    const own = join(flow.s.home, ".config/autostart/notes.desktop");
    await page.getByRole("switch", { name: "Disable Notes" }).click();
    await page.getByRole("switch", { name: "Enable Notes" }).waitFor();
    await expect.poll(() => readFileSync(own, "utf8")).toBe(OWN_NOTES.replace("[Desktop Entry]\n", "[Desktop Entry]\nHidden=true\n"));
    await page.getByRole("switch", { name: "Enable Notes" }).click();
    await page.getByRole("switch", { name: "Disable Notes" }).waitFor();
    await expect.poll(() => readFileSync(own, "utf8")).toBe(OWN_NOTES);
  });

  it("says so when no systemd user manager runs", async () => {
    const { page } = flow;
    await page.getByRole("switch", { name: "Enable File sync" }).click();
    const alert = row(page, "unit:sync.service").getByRole("alert");
    await alert.waitFor();
    expect(await alert.innerText()).toContain("No systemd user manager runs in this session");
    expect(await page.getByRole("switch", { name: "Enable File sync" }).getAttribute("aria-checked")).toBe("false");
  });

  it("moves the user's own entry to the Trash and puts it back with Undo", async () => {
    const { page } = flow;
    const own = join(flow.s.home, ".config/autostart/notes.desktop");
    await page.getByRole("button", { name: "Move Notes to the Trash" }).click();
    const notice = page.locator('[data-notice="success"]');
    const undo = notice.getByTestId("undo-trash");
    await undo.waitFor({ timeout: 20_000 });
    await notice.hover();
    expect(existsSync(own)).toBe(false);
    expect(readdirSync(join(flow.s.home, ".local/share/Trash/files"))).toContain("notes.desktop");
    expect(await row(page, "autostart:notes.desktop").count()).toBe(0);
    // A system entry offers no such button.
    expect(await row(page, "autostart:spell.desktop").locator("[data-startup-trash]").count()).toBe(0);
    await undo.click();
    await row(page, "autostart:notes.desktop").waitFor();
    expect(readFileSync(own, "utf8")).toBe(OWN_NOTES);
  });

  it("flips a tweak and reads it back with gsettings; a key the desktop lacks is unavailable", async () => {
    const { page } = flow;
    await openView(page, "tweaks");
    const seconds = page.getByRole("switch", { name: "Clock with seconds" });
    await seconds.waitFor();
    expect(await seconds.getAttribute("aria-checked")).toBe("false");
    await seconds.click();
    await expect.poll(() => gsettings("get", "org.gnome.desktop.interface", "clock-show-seconds")).toBe("true");
    await expect.poll(() => seconds.getAttribute("aria-checked")).toBe("true");
    await seconds.click();
    await expect.poll(() => gsettings("get", "org.gnome.desktop.interface", "clock-show-seconds")).toBe("false");
    await expect.poll(() => seconds.getAttribute("aria-checked")).toBe("false");

    const schemas = gsettings("list-schemas").split("\n");
    if (!schemas.includes("org.gnome.mutter")) {
      const centre = page.locator('[data-tweak="center-new-windows"]');
      expect(await centre.getAttribute("data-unavailable")).toBe("true");
      expect(await centre.getByRole("switch").count()).toBe(0);
      expect(await centre.innerText()).toContain("org.gnome.mutter is not installed");
    }
  });

  it("words both views for Linux in both languages and passes axe-core in both themes", { timeout: 600_000 }, async () => {
    const { page } = flow;
    for (const view of ["startup", "tweaks"] as const) {
      await tour(
        page,
        `${view}-linux`,
        async (mark) => {
          await openView(page, view);
          await page.locator(view === "startup" ? "[data-startup-row]" : "[data-tweak]").first().waitFor();
          expect(await page.locator("body").innerText()).not.toMatch(APPLE_WORDS);
          await mark("list");
        },
        { everyLang: true },
      );
    }
    await reloadWith(page, { lang: "en", theme: "dark" });
  });
});

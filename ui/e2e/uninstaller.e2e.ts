// The Applications view against a real `vornix --serve` on a fixture home whose applications
// folders are fixtures too (`--system-root`), with the macOS tools replaced by recorders.
import { existsSync, lstatSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";
import type { Page, Request } from "playwright-core";
import { describe, expect, it } from "vitest";
import { NOTELY, SKETCHY, appsFixture, manyAppsRoot } from "./support/appsFixture";
import { findInTrash } from "./support/diskHomes";
import { installScriptedTools } from "./support/scriptedTools";
import { emptyHome } from "./support/fixtureHome";
import { flowsForTests } from "./support/flow";
import { call, haveBinary } from "./support/server";
import { openView } from "./support/prefs";
import { tour } from "./support/tour";
import { trashedNames } from "./support/trashContents";

const startFlow = flowsForTests();

async function start(opts: { many?: number; size?: { width: number; height: number } } = {}) {
  const home = emptyHome();
  const root = opts.many ? manyAppsRoot(opts.many) : appsFixture(home);
  const tools = installScriptedTools();
  const iconAsks: string[] = [];
  const { s, page } = await startFlow({
    home,
    args: ["--system-root", root],
    path: tools.path,
    dirs: [root, tools.bin],
    size: opts.size,
    prepare: (page) => {
      page.on("request", (r: Request) => {
        if (r.url().includes("/ipc/get_app_icon")) iconAsks.push((JSON.parse(r.postData() ?? "{}") as { appPath: string }).appPath);
      });
    },
    view: "uninstaller",
  });
  return { s, page, home, root, iconAsks };
}

/** Something named like `path` lies in the Trash (a taken name gets a fresh one that starts alike). */
function inTrash(home: string, path: string): boolean {
  const name = basename(path);
  return trashedNames(home).some((n) => n === name || n.startsWith(name.replace(/\.[^.]*$/u, "")));
}

const row = (page: Page, path: string) => page.locator(`[data-app-row="${path}"]`);

describe.skipIf(!haveBinary())("Applications", () => {
  it("lists by footprint with the game badge and locked system rows, and sorts by name", async () => {
    const { page, home, root } = await start();
    const list = page.getByTestId("app-list");
    await list.waitFor();
    const names = async () =>
      list.locator("[data-app-row]").evaluateAll((els) => els.map((e) => e.querySelector("span")?.textContent ?? ""));
    // The game counts its library: it comes first, with its badge and breakdown.
    expect((await names())[0]).toBe("Dota 2");
    const dota = row(page, join(home, "Applications/Dota 2.app"));
    await dota.getByText("Steam game").waitFor();
    expect(await dota.textContent()).toMatch(/app .+ · data 4\.2 GB/u);
    // System applications are plain rows: no button, a lock badge.
    const safari = row(page, join(root, "Applications/Safari.app"));
    expect(await safari.evaluate((e) => e.tagName)).toBe("DIV");
    expect(await safari.textContent()).toContain("System");
    expect(await row(page, join(root, "Applications/Utilities/Terminal.app")).count()).toBe(1);
    // The header counts the applications.
    expect(await page.getByTestId("apps-total").textContent()).toMatch(/^8 apps · /u);

    await page.getByRole("tab", { name: "Name" }).click();
    const byName = await names();
    expect(byName.indexOf("Éclair")).toBeLessThan(byName.indexOf("Notely"));
    expect(byName.indexOf("Dota 2")).toBeLessThan(byName.indexOf("Éclair"));
    expect(byName.at(-1)).toBe("zebra");
  });

  it("shows icons from the bundles' .icns files, initials otherwise, and asks once per application", async () => {
    const { page, home, iconAsks } = await start();
    const notely = row(page, join(home, NOTELY.bundle));
    await notely.locator('img[src^="data:image/png;base64,"]').waitFor();
    // Sketchy has no icon file: its initials stand in.
    const sketchy = row(page, join(home, SKETCHY.bundle));
    await page.waitForTimeout(300);
    expect(await sketchy.locator("img").count()).toBe(0);
    expect(await sketchy.textContent()).toContain("SK");
    await page.getByRole("tab", { name: "Name" }).click();
    await page.getByRole("tab", { name: "Size" }).click();
    await page.waitForTimeout(300);
    expect(iconAsks.length).toBe(new Set(iconAsks).size);
  });

  it("moves the bundle and exactly the ticked leftovers to the Trash", async () => {
    const { s, page, home } = await start();
    const bundle = join(home, NOTELY.bundle);
    await row(page, bundle).click();
    await page.locator(`[data-leftover]`).first().waitFor();
    // Leftovers matched by bundle identifier start ticked; the one matched by name does not.
    expect(await page.getByTestId("ticked-count").textContent()).toBe("4 / 5 selected");
    const checkbox = (rel: string) => page.locator(`[data-leftover="${join(home, rel)}"] [role="checkbox"]`);
    expect(await checkbox(NOTELY.byName).getAttribute("aria-checked")).toBe("false");
    // Keep the preferences: untick them.
    const kept = NOTELY.byId[1]!;
    await page.locator(`[data-leftover="${join(home, kept)}"]`).click();
    expect(await checkbox(kept).getAttribute("aria-checked")).toBe("false");
    expect(await page.getByTestId("ticked-count").textContent()).toBe("3 / 5 selected");

    await page.getByRole("button", { name: "Uninstall", exact: true }).click();
    const dialog = page.getByRole("alertdialog");
    expect(await dialog.textContent()).toContain("Notely and 3 leftovers (4 items).");
    await dialog.getByRole("button", { name: /^Move / }).click();

    await page.getByText(/^Notely uninstalled — .+ moved to the Trash, restorable\.$/u).waitFor();
    const moved = [NOTELY.bundle, NOTELY.byId[0]!, NOTELY.byId[2]!, NOTELY.byId[3]!];
    for (const rel of moved) {
      expect(existsSync(join(home, rel)), rel).toBe(false);
      expect(inTrash(home, join(home, rel)), rel).toBe(true);
    }
    for (const rel of [kept, NOTELY.byName]) expect(existsSync(join(home, rel)), rel).toBe(true);
    // The list no longer has it, and the reclaimed total counts it.
    expect(await row(page, bundle).count()).toBe(0);
    await expect.poll(async () => ((await call(s, "get_cleaned_stats")).value as { totalItems: number }).totalItems).toBe(4);
  });

  it("refuses the whole uninstall when a leftover lies outside the safe places, moving nothing", async () => {
    const { page, home } = await start();
    await row(page, join(home, SKETCHY.bundle)).click();
    await page.locator(`[data-leftover="${join(home, SKETCHY.outside)}"]`).waitFor();
    await page.getByRole("button", { name: "Uninstall", exact: true }).click();
    await page.getByRole("alertdialog").getByRole("button", { name: /^Move / }).click();
    const notice = page.getByRole("alert").filter({ hasText: "Uninstall failed:" });
    await notice.waitFor();
    expect(await notice.textContent()).toContain(
      `Uninstall failed: Refused: path is not within any whitelisted location: ${join(home, SKETCHY.target)}`,
    );
    expect(existsSync(join(home, SKETCHY.bundle))).toBe(true);
    expect(existsSync(join(home, SKETCHY.inside))).toBe(true);
    expect(lstatSync(join(home, SKETCHY.outside)).isSymbolicLink()).toBe(true);
    expect(existsSync(join(home, SKETCHY.target, "drawing.sketch"))).toBe(true);
    // The detail stays open for another try.
    expect(await page.getByRole("heading", { name: "Sketchy" }).count()).toBe(1);
  });

  it("moves the leftover whose name is not UTF-8, never the one its text reads as", async () => {
    const { page, home } = await start();
    // Two leftovers that read the same: one named with the byte 0xFF, and one whose real name is
    // that text. The first is larger, so it is listed first.
    const prefs = `${home}/Library/Preferences/${NOTELY.id}.old`;
    const bad = Buffer.concat([Buffer.from(prefs), Buffer.from([0xff]), Buffer.from(".plist")]);
    const shown = `${prefs}\uFFFD.plist`;
    writeFileSync(bad, Buffer.alloc(60_000, 0x5a));
    writeFileSync(shown, Buffer.alloc(20_000, 0x5a));
    const badIno = lstatSync(bad).ino;
    const lookAlikeIno = lstatSync(shown).ino;

    await row(page, join(home, NOTELY.bundle)).click();
    const pair = page.locator(`[data-leftover="${shown}"]`);
    await expect.poll(() => pair.count()).toBe(2);
    // Both matched by identifier and ticked; keeping the look-alike unticks it alone.
    await pair.nth(1).click();
    expect(await pair.nth(0).locator('[role="checkbox"]').getAttribute("aria-checked")).toBe("true");
    expect(await pair.nth(1).locator('[role="checkbox"]').getAttribute("aria-checked")).toBe("false");

    await page.getByRole("button", { name: "Uninstall", exact: true }).click();
    await page.getByRole("alertdialog").getByRole("button", { name: /^Move / }).click();
    await page.getByText(/^Notely uninstalled — .+ moved to the Trash, restorable\.$/u).waitFor();
    expect(existsSync(bad)).toBe(false);
    expect(findInTrash(home, badIno)).toHaveLength(1);
    expect(lstatSync(shown).ino).toBe(lookAlikeIno);
    expect(findInTrash(home, lookAlikeIno)).toHaveLength(0);
  });

  it("passes axe-core in both themes on the list, the detail and the confirmation", { timeout: 600_000 }, async () => {
    const { page, home } = await start({ size: { width: 1280, height: 800 } });
    await tour(page, "uninstaller", async (mark) => {
      await openView(page, "uninstaller");
      await page.getByTestId("app-list").waitFor();
      await row(page, join(home, NOTELY.bundle)).locator("img").waitFor();
      await mark("list");
      await row(page, join(home, NOTELY.bundle)).click();
      await page.locator("[data-leftover]").first().waitFor();
      await mark("detail");
      await page.getByTestId("uninstall-button").click();
      await page.getByRole("alertdialog").waitFor();
      await mark("confirm");
      await page.keyboard.press("Escape");
      await page.getByRole("alertdialog").waitFor({ state: "detached" });
    });
  });

  it("keeps a list of hundreds virtual and never asks for an icon twice", async () => {
    const { page, iconAsks } = await start({ many: 400 });
    const list = page.getByTestId("app-list");
    await list.waitFor();
    expect(await page.getByTestId("apps-total").textContent()).toMatch(/^400 apps/u);
    const rendered = () => list.locator("[data-app-row]").count();
    expect(await rendered()).toBeLessThan(40);
    for (let i = 0; i < 12; i += 1) {
      await list.evaluate((el) => el.scrollBy(0, 1500));
      await page.waitForTimeout(60);
    }
    await list.evaluate((el) => el.scrollTo(0, 0));
    await page.waitForTimeout(200);
    await list.evaluate((el) => el.scrollTo(0, el.scrollHeight / 2));
    await page.waitForTimeout(300);
    expect(await rendered()).toBeLessThan(40);
    expect(iconAsks.length).toBeGreaterThan(40);
    expect(iconAsks.length).toBeLessThan(400);
    expect(iconAsks.length).toBe(new Set(iconAsks).size);
  });
});

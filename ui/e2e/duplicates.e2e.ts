// Duplicates from button to Trash against a real `vornix --serve` on a fixture home, checking
// the file system after each flow; the exclusion list in the view and in Settings.
import { existsSync, lstatSync, readFileSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { expectAccessible, expectAccessibleInThemes } from "./support/axe";
import { DUP, LOOK_ALIKE, duplicatesHome, exactPath, findInTrash, lookAlikeHome } from "./support/diskHomes";
import { flowsForTests } from "./support/flow";
import { delayAnswers } from "./support/ipcRoute";
import { openView } from "./support/prefs";
import { SHOTS } from "./support/screenshots";
import { haveBinary } from "./support/server";
import { tour } from "./support/tour";
import { confirmAndHoldUndo } from "./support/undoNotice";

const skip = !haveBinary();
if (skip) console.warn("Duplicates flows skipped: no vornix binary (set VORNIX_BIN)");

const startFlow = flowsForTests();
const start = (home: string) => startFlow({ home, view: "duplicates" });

async function scan(page: Page): Promise<void> {
  await page.getByTestId("dup-scan").click();
  await page.locator('[data-status="results"]').waitFor({ timeout: 60_000 });
}

/** The rows of the one group shown, as data-path values, and which one is the keep copy. */
async function rows(page: Page): Promise<{ paths: string[]; keep: string | null }> {
  const group = page.locator("[data-group]");
  const paths = await group.locator("[data-path]").evaluateAll((els) => els.map((e) => e.getAttribute("data-path") ?? ""));
  const keep = await group.locator("[data-keep]").getAttribute("data-path");
  return { paths, keep };
}

describe.skipIf(skip)("Duplicates", () => {
  it("finds the two copies, moves exactly the Downloads one to the Trash and scans again", { timeout: 300_000 }, async () => {
    const { s, page } = await start(duplicatesHome());
    const docs = join(s.home, DUP.documents);
    const downloads = join(s.home, DUP.downloads);
    const docsIno = lstatSync(docs).ino;
    const downloadsIno = lstatSync(downloads).ino;
    await scan(page);

    // One group: Documents first and kept (the older copy), nothing ticked for the user.
    expect(await page.locator("[data-group]").count()).toBe(1);
    expect(await rows(page)).toEqual({ paths: [docs, downloads], keep: docs });
    expect(await page.getByTestId("dup-reclaimable").innerText()).toBe("2.0 MB reclaimable");
    expect(await page.getByTestId("dup-selected").innerText()).toBe("0 B selected · never pre-checked for you");
    expect(await page.getByTestId("dup-move").isDisabled()).toBe(true);
    expect(await page.locator('[data-keep] [role="checkbox"]').count()).toBe(0);
    await expectAccessibleInThemes(page, "Duplicates results");

    await page.getByRole("checkbox", { name: /Downloads/ }).click();
    expect(await page.getByTestId("dup-selected").innerText()).toBe("2.0 MB selected · never pre-checked for you");
    await page.getByTestId("dup-move").click();
    const dialog = page.getByRole("alertdialog");
    await expect.poll(() => dialog.innerText()).toContain("2.0 MB across 1 file will be moved to the Trash.");
    await expectAccessible(page, "Duplicates confirmation");
    await dialog.getByRole("button", { name: "Move 2.0 MB" }).click();

    await expect
      .poll(() => page.locator('[data-notice="success"] [data-notice-message]').innerText(), { timeout: 20_000 })
      .toBe("2.0 MB moved to the Trash — recoverable at any time.");
    // The fresh scan finds nothing left to pair.
    await page.getByText("No duplicates found").waitFor({ timeout: 60_000 });

    expect(existsSync(downloads)).toBe(false);
    expect(findInTrash(s.home, downloadsIno)).toHaveLength(1);
    expect(lstatSync(docs).ino).toBe(docsIno);
    expect(readFileSync(docs).length).toBe(DUP.size);
    expect(findInTrash(s.home, docsIno)).toHaveLength(0);

    // Undo puts the very same file back at its place, and the fresh scan pairs it again.
    const notice = page.locator('[data-notice="success"]');
    await notice.getByRole("button", { name: "Undo" }).click();
    await expect.poll(() => notice.innerText(), { timeout: 20_000 }).toBe("Put back: report-final.bin.");
    await page.locator("[data-group]").waitFor({ timeout: 60_000 });
    expect(lstatSync(downloads).ino).toBe(downloadsIno);
    expect(readFileSync(downloads).length).toBe(DUP.size);
    expect(findInTrash(s.home, downloadsIno)).toHaveLength(0);
    expect((await rows(page)).paths).toEqual([docs, downloads]);
  });

  it("moves the copy whose name is not UTF-8, never the file its text reads as", { timeout: 300_000 }, async () => {
    const { s, page } = await start(lookAlikeHome());
    const copy = exactPath(s.home, LOOK_ALIKE.copy);
    const lookAlike = join(s.home, LOOK_ALIKE.lookAlike);
    const copyIno = lstatSync(copy).ino;
    const lookAlikeIno = lstatSync(lookAlike).ino;
    await scan(page);

    // The row shows the readable text, which is also the look-alike's own name.
    expect(await rows(page)).toEqual({ paths: [join(s.home, LOOK_ALIKE.kept), lookAlike], keep: join(s.home, LOOK_ALIKE.kept) });
    await page.getByRole("checkbox", { name: /Downloads/ }).click();
    await page.getByTestId("dup-move").click();
    await page.getByRole("alertdialog").getByRole("button", { name: "Move 2.0 MB" }).click();
    await expect
      .poll(() => page.locator('[data-notice="success"] [data-notice-message]').innerText(), { timeout: 20_000 })
      .toBe("2.0 MB moved to the Trash — recoverable at any time.");
    await page.getByText("No duplicates found").waitFor({ timeout: 60_000 });

    expect(existsSync(copy)).toBe(false);
    expect(findInTrash(s.home, copyIno)).toHaveLength(1);
    expect(lstatSync(lookAlike).ino).toBe(lookAlikeIno);
    expect(findInTrash(s.home, lookAlikeIno)).toHaveLength(0);
  });

  it("skips an excluded folder, and Settings edits the same list", { timeout: 300_000 }, async () => {
    const { s, page } = await start(duplicatesHome({ withArchiveCopy: true }));
    const archive = join(s.home, DUP.excludedFolder);
    // The folder picker is the window shell's; here it answers with the archive folder.
    await page.route((url) => decodeURIComponent(url.pathname) === "/ipc/plugin:dialog|open", (route) =>
      route.fulfill({ status: 200, contentType: "application/json", body: JSON.stringify(archive) }),
    );

    // Without the exclusion all three copies are found.
    await scan(page);
    expect((await rows(page)).paths).toHaveLength(3);

    await openView(page, "settings");
    await page.getByTestId("settings-duplicates").getByRole("button", { name: "Add folder…" }).click();
    await page.locator(`[data-exclusion="${archive}"]`).waitFor();
    expect(JSON.parse((await page.evaluate(() => localStorage.getItem("vornix.dup.excludes"))) ?? "null")).toEqual([archive]);

    // Back in Duplicates the cached result shows; a new scan no longer finds the archive copy.
    await openView(page, "duplicates");
    await scan(page);
    expect((await rows(page)).paths).toEqual([join(s.home, DUP.documents), join(s.home, DUP.downloads)]);

    // Removing it in Settings shows in the Duplicates idle screen's list as well.
    await openView(page, "settings");
    await page.getByRole("button", { name: "Remove Archive" }).click();
    await page.getByText("No folders excluded yet.").waitFor();
    expect(existsSync(join(s.home, DUP.excluded))).toBe(true);
  });
});

describe.skipIf(skip || !SHOTS)("Duplicates screenshots", () => {
  it("idle, progress, results and confirmation in both themes and languages", { timeout: 600_000 }, async () => {
    const { page } = await start(duplicatesHome());
    await tour(page, "duplicates", async (mark) => {
      await openView(page, "duplicates");
      // A reload forgets the cached results, so each round starts idle.
      await page.locator('[data-status="idle"]').waitFor();
      await mark("idle");
      // Hold the scan's answer a moment so the progress card can be seen.
      const release = await delayAnswers(page, "scan_duplicates");
      await page.getByTestId("dup-scan").click();
      await page.getByTestId("dup-progress").waitFor();
      // Held only for the picture: no check may race the answer's release.
      await mark("progress", { axe: false });
      await page.locator('[data-status="results"]').waitFor({ timeout: 60_000 });
      await release();
      await page.locator('[data-group] [role="checkbox"]').first().click();
      await mark("results");
      await page.getByTestId("dup-move").click();
      await page.getByRole("alertdialog").waitFor();
      await mark("confirm");
      const undo = await confirmAndHoldUndo(page);
      await mark("moved");
      await undo.click();
      await page.locator("[data-group]").waitFor({ timeout: 60_000 });
      await expect.poll(() => undo.count()).toBe(0);
      await mark("put-back");
    });
  });
});

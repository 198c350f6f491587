// Pictures of Smart Clean on a result shaped like a well-used Mac's (idle, results, a block
// opened, both confirmations, after cleaning, after Undo) in both themes, both languages and
// both sizes. Runs only with VORNIX_SHOTS=1 (npm run screenshots); removals and the put-back
// are answered by the page's routes, so nothing on this machine moves.
import type { Page } from "playwright-core";
import { describe, it } from "vitest";
import { emptyHome } from "./support/fixtureHome";
import { flowForFile } from "./support/flow";
import { openView } from "./support/prefs";
import { SHOTS } from "./support/screenshots";
import { SAMPLE_RESULT } from "./support/sampleResult";
import { haveBinary } from "./support/server";
import { tour } from "./support/tour";

const json = (v: unknown) => ({ status: 200, contentType: "application/json", body: JSON.stringify(v) });

describe.skipIf(!SHOTS || !haveBinary())("Smart Clean pictures", () => {
  // Answers in place of the back end: the sample result, and removals that move nothing.
  const answerInPlace = async (page: Page) => {
    await page.route("**/ipc/run_smart_scan", (r) => r.fulfill(json(SAMPLE_RESULT)));
    let moved: string[] = [];
    await page.route("**/ipc/trash_paths", (r) => {
      moved = (r.request().postDataJSON() as { paths: string[] }).paths;
      return r.fulfill(json(moved));
    });
    await page.route("**/ipc/restore_last_trashed", (r) => r.fulfill(json({ restored: moved, notRestored: [], restoredBytes: 1 })));
    await page.route("**/ipc/record_cleaned", (r) => r.fulfill(json({ totalBytes: 1, totalItems: 1, sinceEpochSecs: 1 })));
    await page.route("**/ipc/get_trash_size", (r) => r.fulfill(json(9_400_000_000)));
  };
  const flow = flowForFile(() => ({ home: emptyHome(), prepare: answerInPlace }));

  it("takes them", { timeout: 600_000 }, async () => {
    const { page } = flow;
    // Pictures only: the flows of the view check it.
    await tour(page, "smart-scan", async (mark) => {
      const shot = (state: string) => mark(state, { axe: false });
      await openView(page, "smart-scan");
      await page.locator('[data-status="idle"]').waitFor();
      await shot("idle");
      await page.getByTestId("scan-header").click();
      await page.locator('[data-status="results"]').waitFor({ timeout: 30_000 });
      await shot("results");
      await page.locator('[data-category] [data-expand]').first().click();
      await shot("expanded");
      await page.getByTestId("clean-button").click();
      await page.getByRole("alertdialog").waitFor();
      await shot("confirm");
      await page.keyboard.press("Escape");
      await page.getByTestId("empty-trash").click();
      await page.getByRole("alertdialog").waitFor();
      await shot("confirm-empty");
      await page.keyboard.press("Escape");
      await page.getByTestId("clean-button").click();
      await page.getByRole("alertdialog").getByRole("button").last().click();
      await page.locator('[data-notice="success"]').waitFor();
      await page.locator('[data-notice="success"]').hover();
      await shot("cleaned");
      await page.getByTestId("undo-trash").click();
      await page.getByTestId("undo-trash").waitFor({ state: "detached" });
      await shot("put-back");
      // The next round starts from a fresh scan.
      await page.getByTestId("scan-header").click();
      await page.locator('[data-status="results"]').waitFor({ timeout: 30_000 });
    });
  });
});

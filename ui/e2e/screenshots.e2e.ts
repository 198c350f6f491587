// Pictures of Smart Clean (idle, results, confirmation) in both themes, both languages and
// two window sizes, into test-results/. Runs only with VORNIX_SHOTS=1 (npm run screenshots).
import { mkdirSync, rmSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, it } from "vitest";
import { openBrowser, type Browser } from "./support/browser";
import { fixtureHome } from "./support/fixtureHome";
import { SAMPLE_RESULT } from "./support/sampleResult";
import { SHOT_DIR, SHOT_SIZES } from "./support/screenshots";
import { haveBinary, missingCommands, serve, type Served } from "./support/server";

const OUT = join(SHOT_DIR, "smart-scan");
const SIZES = SHOT_SIZES;

describe.skipIf(process.env.VORNIX_SHOTS !== "1" || !haveBinary())("screenshots", () => {
  let s: Served;
  let b: Browser;
  let sample = false;

  beforeAll(async () => {
    mkdirSync(OUT, { recursive: true });
    s = await serve(fixtureHome());
    sample = process.env.VORNIX_SHOTS_SAMPLE === "1" || (await missingCommands(s, ["run_smart_scan"])).length > 0;
    b = await openBrowser();
    if (sample) {
      await b.page.route("**/ipc/run_smart_scan", (route) =>
        route.fulfill({ status: 200, contentType: "application/json", body: JSON.stringify(SAMPLE_RESULT) }),
      );
    }
  });
  afterAll(async () => {
    await b?.close();
    await s?.stop();
    if (s) rmSync(s.home, { recursive: true, force: true });
  });

  it("takes them", { timeout: 300_000 }, async () => {
    const { page } = b;
    await page.goto(s.url);
    for (const size of SIZES) {
      await page.setViewportSize(size);
      for (const theme of ["dark", "light"] as const) {
        for (const locale of ["en", "fr"] as const) {
          await page.evaluate(
            ({ t, l }) => {
              localStorage.setItem("vornix-theme", t);
              localStorage.setItem("vornix.locale", l);
            },
            { t: theme, l: locale },
          );
          await page.reload();
          await page.locator("[data-current-view]").waitFor();
          await page.locator('aside button[data-view="smart-scan"]').click();
          const name = (state: string) => join(OUT, `${state}-${theme}-${locale}-${size.width}x${size.height}.png`);
          await page.locator('[data-status="idle"]').waitFor();
          await page.waitForTimeout(150);
          await page.screenshot({ path: name("idle") });
          await page.getByTestId("scan-header").click();
          await page.locator('[data-status="results"]').waitFor({ timeout: 30_000 });
          await page.waitForTimeout(450);
          await page.screenshot({ path: name("results") });
          await page.locator('[role="button"][data-category]').first().click();
          await page.waitForTimeout(450);
          await page.screenshot({ path: name("expanded") });
          await page.getByTestId("clean-button").click();
          await page.getByRole("alertdialog").waitFor();
          await page.waitForTimeout(250);
          await page.screenshot({ path: name("confirm") });
          await page.keyboard.press("Escape");
          await page.getByTestId("empty-trash").click();
          await page.getByRole("alertdialog").waitFor();
          await page.waitForTimeout(250);
          await page.screenshot({ path: name("confirm-empty") });
          await page.keyboard.press("Escape");
        }
      }
    }
    console.log(`screenshots in ${OUT}${sample ? " (sample scan result)" : ""}`);
  });
});

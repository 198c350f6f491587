// "Free up RAM" on the Overview against a real `vornix --serve`. The back end really holds and
// releases memory, which takes minutes on a busy machine, so this flow has a file of its own and
// runs beside the others.
import { rmSync } from "node:fs";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { openBrowser, type Browser } from "./support/browser";
import { emptyHome } from "./support/fixtureHome";
import { haveBinary, serve, type Served } from "./support/server";

describe.skipIf(!haveBinary())("Overview: Free up RAM", () => {
  let s: Served;
  let b: Browser;

  beforeAll(async () => {
    s = await serve(emptyHome());
    b = await openBrowser({ width: 1280, height: 800 });
    await b.page.goto(s.url);
  });
  afterAll(async () => {
    await b?.close();
    await s?.stop();
    if (s) rmSync(s.home, { recursive: true, force: true });
  });

  it("works, then reports the memory it freed (or Done. below 50 MiB)", { timeout: 420_000 }, async () => {
    const { page } = b;
    await page.locator('[data-overview="live"]').waitFor({ timeout: 20_000 });
    const line = page.getByTestId("qa-ram-line");
    await page.getByTestId("qa-ram").click();
    expect(await line.innerText()).toBe("Working…");
    expect(await page.getByTestId("qa-ram").isDisabled()).toBe(true);
    await expect
      .poll(() => line.innerText(), { timeout: 400_000, interval: 200 })
      .toMatch(/^(Freed \d[\d.]* [KMGT]?B|Done\.)$/u);
  });
});

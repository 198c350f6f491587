// "Free up RAM" on the Overview against a real `vornix --serve`. The back end really holds and
// releases memory, which takes minutes on a busy machine, so this flow has a file of its own and
// runs beside the others.
import { describe, expect, it } from "vitest";
import { emptyHome } from "./support/fixtureHome";
import { flowForFile } from "./support/flow";
import { haveBinary } from "./support/server";

describe.skipIf(!haveBinary())("Overview: Free up RAM", () => {
  const flow = flowForFile(() => ({ home: emptyHome(), size: { width: 1280, height: 800 } }));

  it("works, then reports the memory it freed (or Done. below 50 MiB)", { timeout: 420_000 }, async () => {
    const { page } = flow;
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

// Settings › System: the two shortcuts into System Settings, against a real `vornix --serve`.
import { describe, expect, it } from "vitest";
import { expectAccessible } from "./support/axe";
import { emptyHome } from "./support/fixtureHome";
import { flowForFile } from "./support/flow";
import { openView } from "./support/prefs";
import { haveBinary } from "./support/server";
import { tour } from "./support/tour";

describe.skipIf(!haveBinary())("settings, system section", () => {
  const panes: string[] = [];
  const flow = flowForFile(() => ({
    home: emptyHome(),
    prepare: (page) => {
      page.on("request", (r) => {
        if (r.url().endsWith("/ipc/open_settings_pane"))
          panes.push((JSON.parse(r.postData() ?? "{}") as { pane: string }).pane);
      });
    },
  }));

  it("opens the Privacy & Security and Appearance panes, and says when one cannot be opened", async () => {
    const { page } = flow;
    await openView(page, "settings");
    const section = page.getByTestId("system-shortcuts");
    expect(await section.innerText()).toContain("macOS shortcuts");
    await section.getByRole("button", { name: "Privacy & Security" }).click();
    await section.getByRole("button", { name: "Appearance (auto dark mode)" }).click();
    await expect.poll(() => panes).toEqual(["privacy", "appearance"]);
    // This system has no System Settings: the back end's own words appear under the buttons.
    await expect.poll(() => section.getByRole("alert").innerText()).toBe("System Settings could not be opened.");
    await expectAccessible(page, "Settings with a shortcut's error");
  });

  it("is accessible and readable in both themes and languages", { timeout: 240_000 }, async () => {
    const { page } = flow;
    await tour(
      page,
      "settings",
      async (mark) => {
        await openView(page, "settings");
        await page.getByTestId("system-shortcuts").scrollIntoViewIfNeeded();
        await mark("system");
      },
      { everyLang: true },
    );
    expect(await page.getByTestId("system-shortcuts").innerText()).toContain("Raccourcis macOS");
  });
});

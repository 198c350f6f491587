// The Permissions view against a real `vornix --serve` on a home whose privacy database holds
// a few grants, with a `tccutil` stand-in that records its arguments and, for the clients it
// "resolves", removes their grants the way the system does.
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { installFakeTools, type FakeTools } from "./support/fakeTools";
import { emptyHome } from "./support/fixtureHome";
import { flowForFile } from "./support/flow";
import { openView, reloadWith } from "./support/prefs";
import { grantedServices, installedOnAMac, tccDatabase } from "./support/privacyFixtures";
import { haveBinary } from "./support/server";
import { tour } from "./support/tour";

// Applications the Mac would find by bundle identifier.
const asOnAMac = (page: Page) => installedOnAMac(page, ["com.example.studio", "com.example.stuck", "app.vornix"]);

/** The panes the page asked System Settings for, in order. */
function watchPanes(page: Page): string[] {
  const panes: string[] = [];
  page.on("request", (r) => {
    if (r.url().endsWith("/ipc/open_settings_pane")) panes.push((JSON.parse(r.postData() ?? "{}") as { pane: string }).pane);
  });
  return panes;
}

describe.skipIf(!haveBinary())("permissions", () => {
  let tools: FakeTools;
  let panes: string[] = [];
  const flow = flowForFile(() => {
    const home = emptyHome();
    const db = tccDatabase(home, [
      { service: "kTCCServiceCamera", client: "com.example.studio", value: 2 },
      { service: "kTCCServiceMicrophone", client: "com.example.studio", value: 2 },
      { service: "kTCCServiceScreenCapture", client: "com.example.studio", value: 2 },
      { service: "kTCCServicePhotos", client: "com.example.studio", value: 3 },
      { service: "kTCCServiceCamera", client: "com.example.stuck", value: 2 },
      { service: "kTCCServiceAddressBook", client: "com.example.stuck", value: 2 },
      { service: "kTCCServiceSystemPolicyAllFiles", client: "/usr/bin/env", value: 2 },
      { service: "kTCCServiceAccessibility", client: "app.vornix", value: 2 },
      { service: "kTCCServiceMicrophone", client: "com.example.gone", value: 2 },
      { service: "kTCCServiceBluetoothAlways", client: "com.example.unknownonly", value: 2 },
    ]);
    const toolDir = mkdtempSync(join(tmpdir(), "vornix-e2e-tools-"));
    tools = installFakeTools(toolDir, db);
    tools.tccutilResolves("com.example.studio");
    return {
      home,
      path: tools.path,
      dirs: [toolDir],
      prepare: async (page) => {
        await asOnAMac(page);
        panes = watchPanes(page);
      },
    };
  });

  const app = (client: string) => flow.page.locator(`[data-client="${client}"]`);
  const cross = (client: string, label: string) => app(client).getByRole("button", { name: `Revoke access — ${label}` });

  it("lists installed applications, then leftover entries; only bundle apps other than Vornix can be revoked", async () => {
    const { page } = flow;
    await openView(page, "permissions");
    await app("com.example.studio").waitFor();
    expect(await page.locator("main").innerText()).toContain("4 apps with sensitive access");
    expect(await app("com.example.studio").locator("[data-chip]").allInnerTexts()).toEqual([
      "Camera",
      "Microphone",
      "Photos · limited",
      "Screen Recording",
    ]);
    expect(await app("com.example.studio").getByRole("button", { name: "Revoke all" }).count()).toBe(1);
    // Identified by a path (one that exists), and this program itself: revealed, never revoked here.
    expect(await app("/usr/bin/env").getByRole("button", { name: /^Revoke/u }).count()).toBe(0);
    expect(await app("app.vornix").getByRole("button", { name: /^Revoke/u }).count()).toBe(0);
    await app("app.vornix").getByRole("button", { name: "Accessibility" }).click();
    await expect.poll(() => panes.at(-1)).toBe("accessibility");
    // Gone from the disk: listed apart, dimmed, not revocable; unknown services are not listed.
    const leftovers = page.getByTestId("leftovers");
    expect(await leftovers.innerText()).toContain("LEFTOVER ENTRIES");
    expect(await leftovers.locator("[data-client]").allInnerTexts()).toHaveLength(1);
    expect(await leftovers.locator('[data-client="com.example.gone"]').count()).toBe(1);
    expect(await leftovers.getByRole("button", { name: /^Revoke/u }).count()).toBe(0);
    expect(await app("com.example.unknownonly").count()).toBe(0);
  });

  it("filters by name, client or permission", async () => {
    const { page } = flow;
    const search = page.getByRole("searchbox");
    await search.fill("  CAMERA ");
    await expect.poll(() => page.locator("[data-client]").count()).toBe(2);
    await search.fill("/usr/bin");
    await expect.poll(() => page.locator("[data-client]").count()).toBe(1);
    await search.fill("zzz");
    await page.getByText("No app matches your search.").waitFor();
    await search.fill("");
  });

  it("revoking one permission runs tccutil with its service and the client", async () => {
    const { page } = flow;
    tools.clearCalls();
    await cross("com.example.studio", "Screen Recording").click();
    const dialog = page.getByRole("alertdialog");
    expect(await dialog.innerText()).toContain("Revoke this access?");
    expect(await dialog.innerText()).toContain("studio will lose Screen Recording access.");
    await dialog.getByRole("button", { name: "Revoke", exact: true }).click();
    await page.getByText("Revoked Screen Recording for studio.").waitFor();
    expect(tools.calls("tccutil")).toEqual([["reset", "ScreenCapture", "com.example.studio"]]);
    expect(grantedServices(flow.s.home, "com.example.studio")).not.toContain("kTCCServiceScreenCapture");
    await expect.poll(() => app("com.example.studio").locator("[data-chip]").count()).toBe(3);
    expect(await dialog.count()).toBe(0);
  });

  it("a grant that stays after the reset sends the user to its System Settings pane", async () => {
    const { page } = flow;
    tools.clearCalls();
    const before = panes.length;
    await app("com.example.stuck").getByRole("button", { name: "Revoke all" }).click();
    const dialog = page.getByRole("alertdialog");
    expect(await dialog.innerText()).toContain("will lose all 2 of its accesses.");
    await dialog.getByRole("button", { name: "Revoke", exact: true }).click();
    await expect
      .poll(() => page.getByRole("status").allInnerTexts())
      .toContainEqual(expect.stringMatching(/^Couldn't revoke Camera for .+ from here \(macOS can't resolve that app\) — I opened the setting, switch it off there\.$/u));
    // Both were tried, in order; the first failure names the pane.
    expect(tools.calls("tccutil")).toEqual([
      ["reset", "Camera", "com.example.stuck"],
      ["reset", "AddressBook", "com.example.stuck"],
    ]);
    expect(panes.slice(before)).toEqual(["camera"]);
    expect(grantedServices(flow.s.home, "com.example.stuck")).toEqual(["kTCCServiceAddressBook", "kTCCServiceCamera"]);
  });

  it("revoking all takes every permission back", async () => {
    const { page } = flow;
    tools.clearCalls();
    await app("com.example.studio").getByRole("button", { name: "Revoke all" }).click();
    await page.getByRole("alertdialog").getByRole("button", { name: "Revoke", exact: true }).click();
    await page.getByText(/^Revoked all access for /u).waitFor();
    expect(tools.calls("tccutil").map((c) => c[1])).toEqual(["Camera", "Microphone", "Photos"]);
    expect(grantedServices(flow.s.home, "com.example.studio")).toEqual([]);
    await expect.poll(() => app("com.example.studio").count()).toBe(0);
  });

  it("shows the Full Disk Access card when the listing needs it", { timeout: 240_000 }, async () => {
    const { page } = flow;
    await page.route("**/ipc/list_app_permissions", (route) =>
      route.fulfill({ status: 500, contentType: "application/json", body: JSON.stringify("FDA_REQUIRED") }),
    );
    await openView(page, "dashboard");
    await openView(page, "permissions");
    const card = page.getByTestId("fda-card");
    await card.waitFor();
    expect(await card.innerText()).toContain("Full Disk Access needed");
    await card.getByRole("button", { name: "Open Full Disk Access" }).click();
    await expect.poll(() => panes.at(-1)).toBe("fda");
    await tour(
      page,
      "permissions",
      async (mark) => {
        await openView(page, "permissions");
        await page.getByTestId("fda-card").waitFor();
        await mark("fda");
      },
      { everyLang: true },
    );
    await page.unroute("**/ipc/list_app_permissions");
    await asOnAMac(page);
  });

  it("is accessible and readable in both themes and languages, with a confirmation open", { timeout: 240_000 }, async () => {
    const { page } = flow;
    await tour(
      page,
      "permissions",
      async (mark) => {
        await openView(page, "permissions");
        await app("com.example.stuck").waitFor();
        await mark("ready");
        await app("com.example.stuck").locator("[data-chip] button").last().click();
        await page.getByRole("alertdialog").waitFor();
        await mark("confirm");
        await page.keyboard.press("Escape");
        await expect.poll(() => page.getByRole("alertdialog").count()).toBe(0);
      },
      { everyLang: true },
    );
    expect(await page.locator("main h1").innerText()).toBe("Permissions des apps");
    await reloadWith(page, { theme: "dark", lang: "en" });
  });
});

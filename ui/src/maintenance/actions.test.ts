import { describe, expect, it } from "vitest";
import { platformText } from "../shell/platform";
import { actionIds, failedState, needsAdmin, showsStatusBox, succeededState } from "./actions";
import { maintenanceLinuxText, maintenanceText } from "./MaintenanceView.text";

describe("administrator action outcome", () => {
  it.each([
    ["Action annulée.", "cancelled"],
    ["Action annulée. ", "error"], // only the exact text means a cancelled prompt
    ["execution error: -128", "error"],
    ["The maintenance action failed.", "error"],
    ["", "error"],
  ])("%j gives %s", (text, status) => {
    expect(failedState(text).status).toBe(status);
    expect(failedState(text).message).toBe(text);
  });

  it("reads the text of an Error too", () => {
    expect(failedState(new Error("Action annulée.")).status).toBe("cancelled");
  });

  it.each([
    ["idle", false],
    ["running", false],
    ["success", true],
    ["cancelled", true],
    ["error", true],
  ] as const)("a %s card shows a status box: %s", (status, shown) => {
    expect(showsStatusBox({ status, message: "" })).toBe(shown);
  });
});

describe("actions of each profile", () => {
  it("Linux adds the font cache and the menu, and only freeing memory asks for a password there", () => {
    expect(actionIds("macos")).toEqual(["ram", "dns", "spotlight"]);
    expect(actionIds("linux")).toEqual(["ram", "dns", "spotlight", "fonts", "menu"]);
    expect(actionIds("macos").every((id) => needsAdmin(id, "macos"))).toBe(true);
    expect(actionIds("linux").filter((id) => needsAdmin(id, "linux"))).toEqual(["ram"]);
  });

  it("a machine without a DNS cache is a success the card words itself", () => {
    expect(succeededState("No local DNS cache to flush.")).toEqual({ status: "success", message: "No local DNS cache to flush." });
    expect(succeededState("DNS cache flushed.")).toEqual({ status: "success", message: "" });
  });
});

describe("Linux wording", () => {
  it("names no macOS place or tool, in either language", () => {
    for (const lang of ["en", "fr"] as const) {
      const side = platformText(maintenanceText, lang, maintenanceLinuxText, "linux");
      const words = JSON.stringify(side) + actionIds("linux").map((id) => side.confirmIntro(side.actions[id].confirmVerb)).join(" ");
      expect(words).not.toMatch(/Mac|macOS|Finder|Dock|Spotlight|System Settings|Réglages Système|purge`/);
    }
  });
});

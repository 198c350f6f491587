import { describe, expect, it } from "vitest";
import { app } from "./fixtures";
import { isCancelled, isPackageManaged, removalTool } from "./removal";

describe("removal", () => {
  it("lets a package system remove only the kinds it installs", () => {
    const cases: [string | undefined, boolean][] = [
      ["deb", true],
      ["flatpak-user", true],
      ["flatpak-system", true],
      ["snap", true],
      ["appimage", false],
      ["user", false],
      [undefined, false],
    ];
    for (const [kind, managed] of cases) expect(isPackageManaged(app("Tool", 1, kind === undefined ? {} : { kind }))).toBe(managed);
  });

  it("names the tool the removal is handed to", () => {
    expect([removalTool("deb"), removalTool("flatpak-system"), removalTool("snap")]).toEqual(["PackageKit", "Flatpak", "snap"]);
  });

  it("knows the dismissed prompt from other failures", () => {
    expect(isCancelled("Action annulée.")).toBe(true);
    expect(isCancelled("snap was not found: it is needed to remove a snap (Debian package snapd).")).toBe(false);
  });
});

import { describe, expect, it } from "vitest";
import {
  canTrash,
  controlFor,
  iconPathsToRequest,
  isNoUserManager,
  limitsOf,
  sections,
  shownName,
  subline,
  withItem,
  withoutItem,
} from "./items";
import { item } from "./fixtures";
import { startupLinuxText } from "./StartupView.text";

describe("startup rows", () => {
  it("splits login items from launch agents, keeping order", () => {
    const s = sections([item("agent:b.plist"), item("login:A"), item("agent:a.plist"), item("login:B")]);
    expect(s.login.map((i) => i.id)).toEqual(["login:A", "login:B"]);
    expect(s.agents.map((i) => i.id)).toEqual(["agent:b.plist", "agent:a.plist"]);
  });

  it.each([
    [item("login:A", { enabled: true }), "remove"],
    [item("login:A", { enabled: false }), "none"],
    [item("agent:a.plist", { enabled: true }), "switch"],
    [item("agent:a.plist", { enabled: false }), "switch"],
  ])("control of %o is %s", (i, control) => {
    expect(controlFor(i)).toBe(control);
  });

  it.each([
    [item("autostart:a.desktop", { kind: "login-item", enabled: true }), "switch"],
    [item("autostart:a.desktop", { kind: "login-item", enabled: false }), "switch"],
    [item("unit:a.service", { enabled: false }), "switch"],
  ])("on Linux, control of %o is %s", (i, control) => {
    expect(controlFor(i, "linux")).toBe(control);
  });

  it("on Linux only the user's own file may go to the Trash", () => {
    const own = item("autostart:a.desktop", { removable: true, path: "/home/u/.config/autostart/a.desktop" });
    expect(canTrash(own, "linux")).toBe(true);
    expect(canTrash(own, "macos")).toBe(false);
    expect(canTrash({ ...own, removable: false }, "linux")).toBe(false);
    expect(withoutItem([own, item("unit:b.service")], own.id).map((i) => i.id)).toEqual(["unit:b.service"]);
  });

  it("names the desktops an entry is limited to and the Flatpak app that made it", () => {
    expect(limitsOf(item("autostart:a.desktop"))).toBeNull();
    expect(limitsOf(item("autostart:a.desktop", { onlyShowIn: ["GNOME"], notShowIn: [], flatpak: "org.x.Chat" }))).toEqual({
      onlyIn: ["GNOME"],
      notIn: [],
      flatpak: "org.x.Chat",
    });
  });

  it("tells the back end's no-manager answer from other failures", () => {
    expect(isNoUserManager("No systemd user manager is running in this session, so a.service can't be switched here.")).toBe(true);
    expect(isNoUserManager("Unit file a.service does not exist.")).toBe(false);
  });

  it("the Linux wording names no macOS place", () => {
    for (const lang of ["en", "fr"] as const)
      expect(JSON.stringify(startupLinuxText[lang])).not.toMatch(/Mac|macOS|Finder|Dock|Spotlight|System Settings|Réglages Système|plist/);
  });

  it.each([
    [{ detail: "/usr/bin/x", path: "/p.plist" }, "/usr/bin/x"],
    [{ detail: null, path: "/p.plist" }, "/p.plist"],
    [{ detail: null, path: "" }, null],
  ])("subline of %o", (fields, line) => {
    expect(subline(item("agent:a.plist", fields))).toBe(line);
  });

  it("falls back to the name when the display name is empty", () => {
    expect(shownName(item("login:Bar", { displayName: "" }))).toBe("Bar");
    expect(shownName(item("login:Bar", { displayName: "Bar Pro" }))).toBe("Bar Pro");
  });

  it("replaces one row by id", () => {
    const list = [item("agent:a.plist"), item("agent:b.plist")];
    const next = withItem(list, "agent:b.plist", item("agent:b.plist", { enabled: false }));
    expect(next.map((i) => i.enabled)).toEqual([true, false]);
    expect(list[1]?.enabled).toBe(true);
  });
});

describe("startup icons", () => {
  it("asks once for an application shared by two items, and never again", () => {
    const items = [
      item("login:Foo", { appPath: "/Applications/Foo.app" }),
      item("agent:foo.plist", { appPath: "/Applications/Foo.app" }),
      item("agent:bar.plist", { appPath: "/Applications/Bar.app" }),
      item("agent:none.plist"),
    ];
    expect(iconPathsToRequest(items, new Set())).toEqual(["/Applications/Foo.app", "/Applications/Bar.app"]);
    expect(iconPathsToRequest(items, new Set(["/Applications/Foo.app"]))).toEqual(["/Applications/Bar.app"]);
  });
});

import { describe, expect, it } from "vitest";
import {
  canRevokeAll,
  isRevocable,
  matchesQuery,
  needsFullDiskAccess,
  splitInstalled,
  storeUnavailableDetail,
} from "./apps";
import { AVATAR_PALETTE, avatarTint, initials } from "./avatar";
import { APPS } from "./fixtures";
import { revoke } from "./revoke";

const byName = (n: string) => {
  const a = APPS.find((x) => x.name === n);
  if (!a) throw new Error(n);
  return a;
};

describe("filtering", () => {
  it.each([
    ["", ["Studio", "tool", "Vornix", "Notes Pro", "gone"]],
    ["  CAMERA ", ["Studio", "gone"]],
    ["example.no", ["Notes Pro"]],
    ["/usr/local", ["tool"]],
    ["files &", ["tool"]],
    ["nothing like it", []],
  ])("%j matches %j", (q, names) => {
    expect(APPS.filter((a) => matchesQuery(a, q)).map((a) => a.name)).toEqual(names);
  });
});

describe("what may be revoked", () => {
  it.each([
    ["Studio", true, true],
    ["tool", false, false], // identified by a path
    ["Vornix", false, false], // this program
    ["Notes Pro", true, false], // a single permission
    ["gone", false, false], // not installed
  ])("%s: revocable %s, revoke-all %s", (name, one, all) => {
    expect(isRevocable(byName(name))).toBe(one);
    expect(canRevokeAll(byName(name))).toBe(all);
  });

  it("splits installed applications from leftover entries, keeping the order", () => {
    const { installed, leftovers } = splitInstalled(APPS);
    expect(installed.map((a) => a.name)).toEqual(["Studio", "tool", "Vornix", "Notes Pro"]);
    expect(leftovers.map((a) => a.name)).toEqual(["gone"]);
  });

  it("recognises the missing-access code inside any error text", () => {
    expect(needsFullDiskAccess("FDA_REQUIRED")).toBe(true);
    expect(needsFullDiskAccess(new Error("list failed: FDA_REQUIRED"))).toBe(true);
    expect(needsFullDiskAccess("permissions scan task panicked: x")).toBe(false);
  });
  it.each([
    ["PERMISSION_STORE_UNAVAILABLE: No session bus: Cannot autolaunch D-Bus", "No session bus: Cannot autolaunch D-Bus"],
    ["PERMISSION_STORE_UNAVAILABLE", ""],
    ["FDA_REQUIRED", null],
    ["Unknown permission: x", null],
  ])("the store's absence is told apart from other failures: %j", (error, detail) => {
    expect(storeUnavailableDetail(new Error(error))).toBe(detail);
  });
});

describe("revoking", () => {
  it("all of three where the second fails: every one is tried, the second is reported", async () => {
    const calls: string[] = [];
    const out = await revoke({ app: byName("Studio"), permission: null }, async (category, client) => {
      calls.push(`${category}/${client}`);
      if (category === "microphone") throw "macOS refused the reset: no";
    });
    expect(calls).toEqual(["camera/com.example.studio", "microphone/com.example.studio", "screen/com.example.studio"]);
    expect(out).toEqual({ ok: false, failed: byName("Studio").permissions[1] });
  });

  it("one permission: only its category is reset", async () => {
    const calls: string[] = [];
    const studio = byName("Studio");
    const out = await revoke({ app: studio, permission: studio.permissions[2] ?? null }, async (c) => {
      calls.push(c);
    });
    expect(calls).toEqual(["screen"]);
    expect(out).toEqual({ ok: true });
  });
});

describe("avatar", () => {
  it("hashes the client's UTF-16 code units into one of seven tints, the same every time", () => {
    // "ab": (0×31 + 97)×31 + 98 = 3105 → 3105 mod 7 = 4 → indigo
    expect(avatarTint("ab")).toBe("indigo");
    expect(avatarTint("")).toBe(AVATAR_PALETTE[0]);
    expect(avatarTint("com.example.studio")).toBe(avatarTint("com.example.studio"));
    // Long clients wrap at 32 bits instead of losing precision.
    const long = "x".repeat(500);
    let h = 0n;
    for (const ch of long) h = (h * 31n + BigInt(ch.charCodeAt(0))) % 2n ** 32n;
    expect(avatarTint(long)).toBe(AVATAR_PALETTE[Number(h % 7n)]);
  });

  it.each([
    ["", "?"],
    ["   ", "?"],
    ["studio", "ST"],
    ["Notes Pro Max", "NP"],
    ["  visual   studio ", "VS"],
    ["é", "É"],
  ])("initials of %j are %j", (name, out) => {
    expect(initials(name)).toBe(out);
  });
});

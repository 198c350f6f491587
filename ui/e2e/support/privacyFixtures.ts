// What the System views read from a home folder: browser profile trees under
// ~/Library/Application Support, the user's privacy database, and processes that stand in for
// running browsers.
import { execFileSync, spawn, type ChildProcess } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, symlinkSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import type { Page } from "playwright-core";
import { filled } from "./fixtureHome";

const APP_SUPPORT = "Library/Application Support";

/** Absolute paths of the files the browser trees hold, by browser and kind of data. */
export interface BrowserTree {
  chrome: { cache: string[]; history: string[]; cookies: string[]; notAProfile: string };
  brave: { cache: string[]; history: string[]; cookies: string[] };
  firefox: { cache: string[]; history: string[]; cookies: string[] };
}

/**
 * Chrome with two profiles (and a folder that is not one), Brave with one, Firefox with one
 * profile of an arbitrary name. Chrome holds the most, Brave the least.
 */
export function browserTrees(home: string): BrowserTree {
  const chrome = join(home, APP_SUPPORT, "Google/Chrome");
  const brave = join(home, APP_SUPPORT, "BraveSoftware/Brave-Browser");
  const firefox = join(home, APP_SUPPORT, "Firefox/Profiles/x1y2z3.default-release");
  const t: BrowserTree = {
    chrome: {
      cache: [join(chrome, "Default/Cache/data_0"), join(chrome, "Profile 1/Code Cache/js/index"), join(chrome, "GrShaderCache/f_000")],
      history: [join(chrome, "Default/History"), join(chrome, "Profile 1/History")],
      cookies: [join(chrome, "Default/Network/Cookies")],
      notAProfile: join(chrome, "System Profile/History"),
    },
    brave: {
      cache: [join(brave, "Default/Cache/data_1")],
      history: [join(brave, "Default/History")],
      cookies: [join(brave, "Default/Cookies")],
    },
    firefox: {
      cache: [join(firefox, "cache2/entries/AB12")],
      history: [join(firefox, "places.sqlite")],
      cookies: [join(firefox, "cookies.sqlite")],
    },
  };
  const sizes = { cache: 3_000_000, history: 400_000, cookies: 120_000 };
  for (const [name, b] of Object.entries(t)) {
    const scale = name === "chrome" ? 1 : name === "firefox" ? 0.6 : 0.3;
    for (const kind of ["cache", "history", "cookies"] as const)
      for (const p of b[kind]) filled(p, Math.round(sizes[kind] * scale));
  }
  filled(t.chrome.notAProfile, 50_000);
  return t;
}

export interface Grant {
  service: string; // "kTCCService…"
  client: string;
  value: number; // auth_value: 2 full, 3 limited
}

export function tccDbPath(home: string): string {
  return join(home, APP_SUPPORT, "com.apple.TCC/TCC.db");
}

/** The user's privacy database with the current schema (the auth_value column). */
export function tccDatabase(home: string, grants: Grant[]): string {
  const db = tccDbPath(home);
  mkdirSync(dirname(db), { recursive: true });
  const q = (s: string) => `'${s.replaceAll("'", "''")}'`;
  const sql = [
    "CREATE TABLE access (service TEXT NOT NULL, client TEXT NOT NULL, client_type INTEGER NOT NULL, auth_value INTEGER NOT NULL, auth_reason INTEGER NOT NULL, auth_version INTEGER NOT NULL, PRIMARY KEY (service, client, client_type));",
    ...grants.map(
      (g) =>
        `INSERT INTO access VALUES (${q(g.service)}, ${q(g.client)}, ${g.client.startsWith("/") ? 1 : 0}, ${g.value}, 2, 1);`,
    ),
  ].join("\n");
  execFileSync("sqlite3", [db], { input: sql });
  return db;
}

/** Services still granted to a client in the user's database. */
export function grantedServices(home: string, client: string): string[] {
  const out = execFileSync("sqlite3", [tccDbPath(home)], {
    input: `SELECT service FROM access WHERE client = '${client.replaceAll("'", "''")}' AND auth_value > 1 ORDER BY service;`,
  }).toString();
  return out.split("\n").filter((l) => l.length > 0);
}

/**
 * Marks these clients installed in the permission listing, as a Mac finds applications by bundle
 * identifier; this build's workspace has no application registry to ask.
 */
export async function installedOnAMac(page: Page, clients: readonly string[]): Promise<void> {
  await page.route("**/ipc/list_app_permissions", async (route) => {
    const res = await route.fetch();
    const body = (await res.json()) as unknown;
    if (!res.ok() || !Array.isArray(body)) return route.fulfill({ response: res });
    const apps = body.map((a: { client: string; installed: boolean }) => ({
      ...a,
      installed: a.installed || clients.includes(a.client),
    }));
    return route.fulfill({ response: res, json: apps });
  });
}

/**
 * A process whose name is `name`, as the process list shows it (a link to `sleep` under that
 * name), standing in for a running browser. Stop it with `stop`.
 */
export function fakeProcess(name: string): { stop: () => void } {
  const dir = mkdtempSync(join(tmpdir(), "vornix-e2e-proc-"));
  const exe = join(dir, name);
  symlinkSync("/bin/sleep", exe);
  const child: ChildProcess = spawn(exe, ["600"], { stdio: "ignore" });
  return {
    stop: () => {
      child.kill("SIGKILL");
      rmSync(dir, { recursive: true, force: true });
    },
  };
}

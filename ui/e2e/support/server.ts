// Starts `$VORNIX_BIN --serve` on a given home and stops it again.
import { spawn, type ChildProcess } from "node:child_process";
import { existsSync } from "node:fs";
import { resolve } from "node:path";

export interface Served {
  url: string; // the page address, with its token
  origin: string;
  token: string;
  home: string;
  stop: () => Promise<void>;
}

export function vornixBin(): string {
  return resolve(process.env.VORNIX_BIN ?? `${import.meta.dirname}/../../../build/vornix`);
}

export function haveBinary(): boolean {
  return existsSync(vornixBin());
}

export interface ServeOptions {
  args?: string[]; // after --serve, e.g. ["--system-root", folder]
  path?: string; // PATH for the server, e.g. with fake tools first
  // The platform profile (the hidden --platform option): "macos" for the flows over a
  // macOS-shaped home, "linux" for those over a Linux-shaped one.
  platform?: "macos" | "linux";
  // More variables for the tools the server runs (the program itself reads only HOME), e.g.
  // GLib's keyfile backend for gsettings.
  env?: Record<string, string>;
}

export async function serve(home: string, opts: ServeOptions = {}): Promise<Served> {
  const platform = opts.platform ?? "macos";
  const child: ChildProcess = spawn(vornixBin(), ["--serve", "--platform", platform, ...(opts.args ?? [])], {
    env: { ...opts.env, PATH: opts.path ?? process.env.PATH ?? "/usr/bin:/bin", HOME: home, LANG: "C.UTF-8" },
    stdio: ["ignore", "pipe", "pipe"],
  });
  const url = await new Promise<string>((ok, fail) => {
    let out = "";
    const timer = setTimeout(() => fail(new Error(`vornix --serve printed no address: ${out}`)), 15_000);
    child.stdout?.on("data", (d: Buffer) => {
      out += d.toString();
      const m = /Vornix is serving on (\S+)/u.exec(out);
      if (m?.[1]) {
        clearTimeout(timer);
        ok(m[1]);
      }
    });
    child.on("exit", (code) => {
      clearTimeout(timer);
      fail(new Error(`vornix --serve exited with ${code}: ${out}`));
    });
  });
  const u = new URL(url);
  const stop = () =>
    new Promise<void>((done) => {
      if (child.exitCode !== null) return done();
      const kill = setTimeout(() => child.kill("SIGKILL"), 5000);
      child.once("exit", () => {
        clearTimeout(kill);
        done();
      });
      child.kill("SIGTERM");
    });
  return { url, origin: u.origin, token: u.searchParams.get("token") ?? "", home, stop };
}

/** Calls a command the way the page does; answers the HTTP status and the JSON value. */
export async function call(s: Served, command: string, args: object = {}): Promise<{ status: number; value: unknown }> {
  const res = await fetch(`${s.origin}/ipc/${encodeURIComponent(command)}`, {
    method: "POST",
    headers: { "Content-Type": "application/json", "X-Vornix-Token": s.token },
    body: JSON.stringify(args),
  });
  return { status: res.status, value: (await res.json()) as unknown };
}

/**
 * The commands a flow needs that this binary does not know yet. Each probe sends no
 * arguments, so commands that take some answer a decoding error without running.
 */
export async function missingCommands(s: Served, names: readonly string[]): Promise<string[]> {
  const missing: string[] = [];
  for (const n of names) if ((await call(s, n)).status === 404) missing.push(n);
  return missing;
}

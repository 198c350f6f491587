// Stand-ins for the tools the Applications, Startup and Maintenance views reach (osascript,
// launchctl, xcrun, plutil..., and Linux's pkexec, tracker3, fc-cache...), put first on the
// server's PATH. Each records its argument vector (one JSON array per line in
// <bin>/<tool>.calls) and answers by the first rule whose `match` occurs in its arguments (joined
// by new lines); with no rule it prints nothing and exits 0. Rules can be changed while the
// server runs. (fakeTools.ts holds the stateful stand-ins of the preference and permission
// tools.)
import { chmodSync, existsSync, mkdirSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

export interface ToolRule {
  match: string;
  out?: string;
  err?: string;
  status?: number;
}

/** Every tool the program may run by name; a recorder stands in for each. */
export const SCRIPTED_TOOL_NAMES = [
  "osascript",
  "launchctl",
  "xcrun",
  "plutil",
  "defaults",
  "killall",
  "chflags",
  "mdfind",
  "open",
  // The Linux profile's maintenance tools.
  "pkexec",
  "resolvectl",
  "tracker3",
  "fc-cache",
  "update-desktop-database",
  // The Linux profile's settings links.
  "gnome-control-center",
] as const;

/**
 * The Linux package tools an uninstall hands over to; a flow asks for them (not every flow: the
 * inventory reads dpkg-query, whose real answers the other flows keep).
 */
export const PACKAGE_TOOL_NAMES = ["flatpak", "pkcon", "snap", "apt-get", "dpkg-query"] as const;

export type ScriptedToolName = (typeof SCRIPTED_TOOL_NAMES)[number] | (typeof PACKAGE_TOOL_NAMES)[number];

const RECORDER = `#!/usr/bin/python3
import json, os, sys
here = os.path.dirname(os.path.abspath(__file__))
name = os.path.basename(sys.argv[0])
args = sys.argv[1:]
with open(os.path.join(here, name + ".calls"), "a") as f:
    f.write(json.dumps(args) + "\\n")
rules = []
try:
    with open(os.path.join(here, name + ".rules.json")) as f:
        rules = json.load(f)
except (OSError, ValueError):
    pass
joined = "\\n".join(args)
for r in rules:
    if r.get("match", "") in joined:
        sys.stdout.write(r.get("out", ""))
        sys.stderr.write(r.get("err", ""))
        sys.exit(int(r.get("status", 0)))
`;

export interface ScriptedTools {
  bin: string;
  /** PATH for the server: the fakes first, then the system's own. */
  path: string;
  setRules: (tool: ScriptedToolName, rules: ToolRule[]) => void;
  /** Every recorded call of a tool, each an argument vector without the tool's name. */
  calls: (tool: ScriptedToolName) => string[][];
}

export function installScriptedTools(more: readonly ScriptedToolName[] = []): ScriptedTools {
  const bin = mkdtempSync(join(tmpdir(), "vornix-e2e-bin-"));
  mkdirSync(bin, { recursive: true });
  for (const name of [...SCRIPTED_TOOL_NAMES, ...more]) {
    const p = join(bin, name);
    writeFileSync(p, RECORDER);
    chmodSync(p, 0o755);
  }
  return {
    bin,
    path: `${bin}:${process.env.PATH ?? "/usr/bin:/bin"}`,
    setRules: (tool, rules) => writeFileSync(join(bin, `${tool}.rules.json`), JSON.stringify(rules)),
    calls: (tool) => {
      const f = join(bin, `${tool}.calls`);
      if (!existsSync(f)) return [];
      return readFileSync(f, "utf8")
        .split("\n")
        .filter((l) => l !== "")
        .map((l) => JSON.parse(l) as string[]);
    },
  };
}

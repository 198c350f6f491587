// Small stand-ins for the macOS tools the System views drive: `defaults`, `killall`, `chflags`
// and `tccutil`. They go first on the PATH of `vornix --serve`, record every call's arguments,
// and answer like the real ones. `defaults` keeps what it writes, so a read after a write
// answers the written value, the way the system's preference store does.
import { chmodSync, existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

export interface FakeTools {
  bin: string;
  /** The server's PATH: the stand-ins first. */
  path: string;
  /** The argument vectors of every call to `tool`, oldest first. */
  calls: (tool: string) => string[][];
  /** Sets what `defaults read domain key` answers (the system value before the view acts). */
  setDefault: (domain: string, key: string, value: string) => void;
  /** `defaults write` of this key fails with a non-zero status and a message. */
  failWrites: (key: string) => void;
  /** `defaults write` of this key succeeds but leaves the stored value unchanged. */
  ignoreWrites: (key: string) => void;
  /** `tccutil reset` really removes this client's grants from the user's database. */
  tccutilResolves: (client: string) => void;
  /** Forgets the recorded calls. */
  clearCalls: () => void;
}

const SEP = "\x1f"; // one call per line, arguments separated by the unit separator

function script(body: string): string {
  return `#!/bin/sh\n${body}\n`;
}

// Records "$@" in <state>/<tool>.calls.
function recordLine(state: string, tool: string): string {
  return `{ for a in "$@"; do printf '%s\\037' "$a"; done; printf '\\n'; } >> '${state}/${tool}.calls'`;
}

function listed(file: string, value: string): string {
  return `[ -f '${file}' ] && grep -qxF -- "${value}" '${file}'`;
}

export function installFakeTools(root: string, tccDb: string): FakeTools {
  const bin = join(root, "bin");
  const state = join(root, "state");
  mkdirSync(bin, { recursive: true });
  mkdirSync(join(state, "defaults"), { recursive: true });

  const tools: Record<string, string> = {
    defaults: [
      recordLine(state, "defaults"),
      `cmd=$1; dom=$2; key=$3; store='${state}/defaults'/"$dom"`,
      `case "$cmd" in`,
      `  read)`,
      `    [ -f "$store/$key" ] || { echo "The domain/default pair of ($dom, $key) does not exist" >&2; exit 1; }`,
      `    cat "$store/$key"; exit 0 ;;`,
      `  write)`,
      `    if ${listed(`${state}/defaults.fail`, "$key")}; then echo "Could not write domain $dom; exiting" >&2; exit 1; fi`,
      `    if ${listed(`${state}/defaults.ignore`, "$key")}; then exit 0; fi`,
      `    shift 3`,
      `    case "$1" in`,
      `      -bool) case "$2" in true|TRUE|yes|YES|1) v=1 ;; *) v=0 ;; esac ;;`,
      `      -float|-int|-string) v=$2 ;;`,
      `      *) v=$1 ;;`,
      `    esac`,
      `    mkdir -p "$store" && printf '%s\\n' "$v" > "$store/$key"; exit 0 ;;`,
      `  delete)`,
      `    [ -f "$store/$key" ] || { echo "Domain ($dom) not found." >&2; exit 1; }`,
      `    rm -f "$store/$key"; exit 0 ;;`,
      `esac`,
      `exit 1`,
    ].join("\n"),
    killall: `${recordLine(state, "killall")}\nexit 0`,
    chflags: `${recordLine(state, "chflags")}\nexit 0`,
    tccutil: [
      recordLine(state, "tccutil"),
      `[ "$1" = reset ] || exit 64`,
      // Only plain identifiers reach the statement below.
      `case "$2$3" in *[!A-Za-z0-9._-]*|'') echo "tccutil: bad arguments" >&2; exit 64 ;; esac`,
      `if ${listed(`${state}/tccutil.resolves`, "$3")}; then`,
      `  sqlite3 '${tccDb}' "DELETE FROM access WHERE client = '$3' AND service IN ('kTCCService$2', 'kTCCService$2Add');" || exit 1`,
      `  exit 0`,
      `fi`,
      `echo "tccutil: No such bundle identifier \\"$3\\": The operation couldn’t be completed." >&2`,
      `exit 1`,
    ].join("\n"),
  };
  for (const [name, body] of Object.entries(tools)) {
    const p = join(bin, name);
    writeFileSync(p, script(body));
    chmodSync(p, 0o755);
  }

  const append = (file: string, line: string) => {
    const p = join(state, file);
    writeFileSync(p, (existsSync(p) ? readFileSync(p, "utf8") : "") + `${line}\n`);
  };

  return {
    bin,
    path: `${bin}:${process.env.PATH ?? "/usr/bin:/bin"}`,
    calls: (tool) => {
      const p = join(state, `${tool}.calls`);
      if (!existsSync(p)) return [];
      return readFileSync(p, "utf8")
        .split("\n")
        .filter((l) => l.length > 0)
        .map((l) => l.split(SEP).slice(0, -1));
    },
    setDefault: (domain, key, value) => {
      mkdirSync(join(state, "defaults", domain), { recursive: true });
      writeFileSync(join(state, "defaults", domain, key), `${value}\n`);
    },
    failWrites: (key) => append("defaults.fail", key),
    ignoreWrites: (key) => append("defaults.ignore", key),
    tccutilResolves: (client) => append("tccutil.resolves", client),
    clearCalls: () => {
      for (const t of Object.keys(tools)) writeFileSync(join(state, `${t}.calls`), "");
    },
  };
}

// A private session bus on which the bus starts Debian's real permission store
// (xdg-desktop-portal's /usr/libexec/xdg-permission-store) on demand, with the flow's home as
// HOME, so the store keeps its tables there. The server reaches it through the address given to
// `serve` in `env`.
import { spawnSync } from "node:child_process";
import { existsSync } from "node:fs";

export interface PermissionStore {
  env: Record<string, string>;
  /** Sets one app's values in one entry through the store's own D-Bus method. */
  set: (table: string, id: string, app: string, values: string[]) => void;
  /** The store's answer for one entry, as gdbus prints it. */
  lookup: (table: string, id: string) => string;
  stop: () => void;
}

const STORE = ["--dest", "org.freedesktop.impl.portal.PermissionStore", "--object-path", "/org/freedesktop/impl/portal/PermissionStore"];
const METHOD = "org.freedesktop.impl.portal.PermissionStore";

export function havePermissionStore(): boolean {
  return ["/usr/libexec/xdg-permission-store", "/usr/bin/dbus-daemon", "/usr/bin/gdbus"].every((p) => existsSync(p));
}

export function startPermissionStore(home: string): PermissionStore {
  const started = spawnSync("/usr/bin/dbus-daemon", ["--session", "--fork", "--print-address=1", "--print-pid=1"], {
    env: { HOME: home, PATH: process.env.PATH ?? "/usr/bin:/bin" },
    encoding: "utf8",
  });
  const [address = "", pid = ""] = started.stdout.split("\n");
  if (started.status !== 0 || address === "") throw new Error(`dbus-daemon did not start: ${started.stderr}`);
  const env = { DBUS_SESSION_BUS_ADDRESS: address };
  const gdbus = (args: string[]) => {
    const r = spawnSync("/usr/bin/gdbus", ["call", "--session", ...STORE, ...args], {
      env: { ...env, HOME: home, PATH: process.env.PATH ?? "/usr/bin:/bin" },
      encoding: "utf8",
    });
    return { ok: r.status === 0, out: r.stdout + r.stderr };
  };
  return {
    env,
    set: (table, id, app, values) => {
      const list = `[${values.map((v) => `'${v}'`).join(", ")}]`;
      const r = gdbus(["--method", `${METHOD}.SetPermission`, table, "true", id, app, list]);
      if (!r.ok) throw new Error(`SetPermission failed: ${r.out}`);
    },
    lookup: (table, id) => gdbus(["--method", `${METHOD}.Lookup`, table, id]).out,
    stop: () => {
      const n = Number(pid);
      if (Number.isInteger(n) && n > 0) {
        try {
          process.kill(n, "SIGTERM");
        } catch {
          // already gone
        }
      }
    },
  };
}

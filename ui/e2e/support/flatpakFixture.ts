// Flatpak installations for the Linux profile's flows: an installed app whose metadata opens its
// sandbox onto Downloads, with an exported desktop entry; the runtime it uses; and two runtimes
// no app uses any more, one of them in the system installation under the flow's system root.
import { symlinkSync } from "node:fs";
import { join } from "node:path";
import { put } from "./fixtureHome";

// <installation>/<kind>/<id>/<arch>/<branch>/active → a commit folder with metadata and content.
function deploy(installation: string, kind: "app" | "runtime", tail: string, metadata: string, bytes = 0): void {
  const branch = join(installation, kind, tail);
  put(join(branch, "c0ffee/metadata"), metadata);
  if (bytes > 0) put(join(branch, "c0ffee/files/lib/data"), "x".repeat(bytes));
  symlinkSync("c0ffee", join(branch, "active"));
}

export const FLATPAK = {
  app: "org.example.Maps",
  appName: "Maps",
  unusedUser: "runtime/org.gnome.Platform/x86_64/43",
  unusedSystem: "runtime/org.kde.Platform/x86_64/5.15-23.08",
  used: "runtime/org.gnome.Platform/x86_64/44",
};

/** Adds the installations to `home` and under `systemRoot` (the server's --system-root). */
export function addFlatpaks(home: string, systemRoot: string): void {
  const user = join(home, ".local/share/flatpak");
  const system = join(systemRoot, "var/lib/flatpak");
  deploy(user, "app", `${FLATPAK.app}/x86_64/stable`,
    `[Application]\nname=${FLATPAK.app}\nruntime=org.gnome.Platform/x86_64/44\n\n[Context]\nshared=network;\nsockets=wayland;\nfilesystems=xdg-download;\n`);
  symlinkSync("x86_64/stable", join(user, "app", FLATPAK.app, "current"));
  put(join(user, "exports/share/applications", `${FLATPAK.app}.desktop`),
    `[Desktop Entry]\nType=Application\nName=${FLATPAK.appName}\nExec=maps\n`);
  deploy(user, "runtime", "org.gnome.Platform/x86_64/44", "[Runtime]\nname=org.gnome.Platform\n", 200_000);
  deploy(user, "runtime", "org.gnome.Platform/x86_64/43", "[Runtime]\nname=org.gnome.Platform\n", 300_000);
  deploy(system, "runtime", "org.kde.Platform/x86_64/5.15-23.08", "[Runtime]\nname=org.kde.Platform\n", 120_000);
}

/**
 * A `flatpak` stand-in for the flows that uninstall: records its argument vector like the other
 * recorders and removes the ref's deployment from the user installation, as the real tool would.
 */
export function flatpakUninstaller(home: string): string {
  return `#!/usr/bin/python3
import json, os, shutil, sys
here = os.path.dirname(os.path.abspath(__file__))
args = sys.argv[1:]
with open(os.path.join(here, "flatpak.calls"), "a") as f:
    f.write(json.dumps(args) + "\\n")
if args[:1] == ["uninstall"] and "--user" in args:
    ref = args[-1].split("/")
    shutil.rmtree(os.path.join(${JSON.stringify(home)}, ".local/share/flatpak/runtime", ref[1], ref[2], ref[3]))
`;
}

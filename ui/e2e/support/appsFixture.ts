// Application bundles, their leftovers and launch agents in a fixture home, plus a folder that
// stands in for "/" where the inventory reads /Applications (`vornix --serve --system-root`).
import { crc32, deflateSync } from "node:zlib";
import { mkdirSync, mkdtempSync, symlinkSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { filled, put } from "./fixtureHome";

const xmlEscape = (s: string) => s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");

type PlistValue = string | string[];

/** An XML property list whose root dictionary holds strings and arrays of strings. */
export function xmlPlist(entries: Record<string, PlistValue>): string {
  const value = (v: PlistValue) =>
    Array.isArray(v)
      ? `<array>${v.map((s) => `<string>${xmlEscape(s)}</string>`).join("")}</array>`
      : `<string>${xmlEscape(v)}</string>`;
  const body = Object.entries(entries)
    .map(([k, v]) => `\t<key>${xmlEscape(k)}</key>\n\t${value(v)}`)
    .join("\n");
  return (
    '<?xml version="1.0" encoding="UTF-8"?>\n' +
    '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n' +
    `<plist version="1.0">\n<dict>\n${body}\n</dict>\n</plist>\n`
  );
}

function chunk(type: string, data: Buffer): Buffer {
  const len = Buffer.alloc(4);
  len.writeUInt32BE(data.length);
  const td = Buffer.concat([Buffer.from(type, "latin1"), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(td) >>> 0);
  return Buffer.concat([len, td, crc]);
}

/** A square RGBA PNG: a rounded tile of one colour with a lighter band, so icons tell apart. */
export function pngSquare(edge: number, rgb: [number, number, number]): Buffer {
  const rows: Buffer[] = [];
  const r = edge * 0.22;
  for (let y = 0; y < edge; y += 1) {
    const row = Buffer.alloc(1 + edge * 4);
    for (let x = 0; x < edge; x += 1) {
      const dx = Math.max(r - x, x - (edge - 1 - r), 0);
      const dy = Math.max(r - y, y - (edge - 1 - r), 0);
      const inside = dx * dx + dy * dy <= r * r;
      const band = y > edge * 0.55 && y < edge * 0.7;
      const o = 1 + x * 4;
      row[o] = band ? 255 : rgb[0];
      row[o + 1] = band ? 255 : rgb[1];
      row[o + 2] = band ? 255 : rgb[2];
      row[o + 3] = inside ? 255 : 0;
    }
    rows.push(row);
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(edge, 0);
  ihdr.writeUInt32BE(edge, 4);
  ihdr[8] = 8; // bit depth
  ihdr[9] = 6; // RGBA
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", ihdr),
    chunk("IDAT", deflateSync(Buffer.concat(rows))),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

/** An .icns file with one 128-pixel PNG member ("ic07"). */
export function icns(rgb: [number, number, number]): Buffer {
  const png = pngSquare(128, rgb);
  const member = Buffer.alloc(8);
  member.write("ic07", 0, "latin1");
  member.writeUInt32BE(png.length + 8, 4);
  const head = Buffer.alloc(8);
  head.write("icns", 0, "latin1");
  head.writeUInt32BE(8 + 8 + png.length, 4);
  return Buffer.concat([head, member, png]);
}

export interface BundleSpec {
  name: string; // CFBundleName
  id?: string; // CFBundleIdentifier
  version?: string;
  iconColour?: [number, number, number];
  bytes?: number; // size of the executable
  executable?: string; // its text, for a game launcher
}

/** <folder>/<entry>.app with an Info.plist, an executable and, when coloured, an .icns icon. */
export function makeBundle(folder: string, entry: string, spec: BundleSpec): string {
  const bundle = join(folder, `${entry}.app`);
  const plist: Record<string, PlistValue> = { CFBundleName: spec.name, CFBundleExecutable: entry };
  if (spec.id) plist.CFBundleIdentifier = spec.id;
  if (spec.version) plist.CFBundleShortVersionString = spec.version;
  if (spec.iconColour) {
    plist.CFBundleIconFile = "AppIcon";
    put(join(bundle, "Contents/Resources/AppIcon.icns"), icns(spec.iconColour));
  }
  put(join(bundle, "Contents/Info.plist"), xmlPlist(plist));
  if (spec.executable !== undefined) put(join(bundle, "Contents/MacOS", entry), spec.executable);
  else filled(join(bundle, "Contents/MacOS", entry), spec.bytes ?? 200_000);
  return bundle;
}

/** A launch agent's property list in the given folder. */
export function makeAgent(folder: string, file: string, entries: Record<string, PlistValue>): string {
  const p = join(folder, file);
  put(p, xmlPlist(entries));
  return p;
}

export const NOTELY = {
  id: "com.example.notely",
  bundle: "Applications/Notely.app",
  /** Matched by bundle identifier: ticked from the start. */
  byId: [
    "Library/Application Support/com.example.notely",
    "Library/Preferences/com.example.notely.plist",
    "Library/Containers/com.example.notely",
    "Library/Saved Application State/com.example.notely.savedState",
  ],
  /** Matched by name only: left unticked. */
  byName: "Library/Application Support/Notely Sync Data",
};

export const SKETCHY = {
  id: "com.example.sketchy",
  bundle: "Applications/Sketchy.app",
  inside: "Library/Preferences/com.example.sketchy.plist",
  /** A leftover that is a link to the user's documents: outside every safe place. */
  outside: "Library/Application Support/com.example.sketchy",
  target: "Documents/Sketchy Projects",
};

export const AGENTS = {
  sync: "com.example.sync.plist", // no Label; its program lies in an app bundle
  backup: "local.backup.plist",
};

export const LOGIN_ITEMS = "Dropbox\t/Applications/Dropbox.app\nBar Helper\t/Applications/Bar Helper.app\n";

/** Builds the applications, leftovers and agents in `home`; returns the stand-in for "/". */
export function appsFixture(home: string): string {
  const root = mkdtempSync(join(tmpdir(), "vornix-e2e-root-"));
  const apps = join(root, "Applications");
  makeBundle(apps, "Safari", { name: "Safari", id: "com.apple.Safari", version: "17.4", iconColour: [30, 120, 220] });
  makeBundle(join(apps, "Utilities"), "Terminal", { name: "Terminal", id: "com.apple.Terminal", version: "2.14" });
  makeBundle(apps, "Pixel Forge", {
    name: "Pixel Forge",
    id: "io.pixelforge.app",
    version: "5.0.2",
    iconColour: [220, 90, 60],
    bytes: 3_000_000,
  });
  makeBundle(apps, "zebra", { name: "zebra", id: "org.zebra.tool", bytes: 50_000 });
  makeBundle(apps, "Éclair", { name: "Éclair", id: "fr.eclair.app", version: "1.1", bytes: 120_000 });

  const userApps = join(home, "Applications");
  makeBundle(userApps, "Notely", {
    name: "Notely",
    id: NOTELY.id,
    version: "2.4.1",
    iconColour: [60, 180, 120],
    bytes: 1_500_000,
  });
  filled(join(home, NOTELY.byId[0]!, "notes.db"), 400_000);
  filled(join(home, NOTELY.byId[1]!), 4_000);
  filled(join(home, NOTELY.byId[2]!, "Data/cache.bin"), 90_000);
  filled(join(home, NOTELY.byId[3]!, "windows.plist"), 8_000);
  filled(join(home, NOTELY.byName, "sync.log"), 30_000);

  makeBundle(userApps, "Sketchy", { name: "Sketchy", id: SKETCHY.id, version: "0.9", bytes: 300_000 });
  filled(join(home, SKETCHY.inside), 2_000);
  filled(join(home, SKETCHY.target, "drawing.sketch"), 20_000);
  mkdirSync(dirname(join(home, SKETCHY.outside)), { recursive: true });
  symlinkSync(join(home, SKETCHY.target), join(home, SKETCHY.outside));

  // A game launcher: a small bundle whose script starts the game through the store.
  makeBundle(userApps, "Dota 2", {
    name: "Dota 2",
    executable: "#!/bin/sh\nopen steam://rungameid/570\n",
    iconColour: [170, 40, 40],
  });
  const steamapps = join(home, "Library/Application Support/Steam/steamapps");
  put(
    join(steamapps, "appmanifest_570.acf"),
    '"AppState"\n{\n\t"appid"\t\t"570"\n\t"installdir"\t\t"dota 2 beta"\n\t"SizeOnDisk"\t\t"4200000000"\n}\n',
  );
  filled(join(steamapps, "common/dota 2 beta/game.vpk"), 100_000);
  filled(join(steamapps, "shadercache/570/cache.bin"), 20_000);

  const agents = join(home, "Library/LaunchAgents");
  makeAgent(agents, AGENTS.sync, { ProgramArguments: ["/Applications/Foo.app/Contents/MacOS/FooAgent", "--sync"] });
  makeAgent(agents, AGENTS.backup, { Label: "local.backup", Program: "/usr/local/bin/backup" });
  return root;
}

/** `count` small bundles with icons, for a long list. */
export function manyAppsRoot(count: number): string {
  const root = mkdtempSync(join(tmpdir(), "vornix-e2e-many-"));
  for (let i = 0; i < count; i += 1) {
    const n = String(i).padStart(3, "0");
    makeBundle(join(root, "Applications"), `App ${n}`, {
      name: `App ${n}`,
      id: `com.example.many${n}`,
      version: `1.${i}`,
      iconColour: [(i * 37) % 255, (i * 91) % 255, (i * 53) % 255],
      bytes: 4_096 * (1 + (i % 50)),
    });
  }
  return root;
}

// The fixture homes of the flows and the file-making code every fixture shares: a macOS-shaped
// home with something in most smart-scan categories, and a Linux desktop's home with each
// smart-scan category's places in their native, Flatpak and Snap forms, the Downloads folder
// named in user-dirs.dirs, Firefox profiles from profiles.ini, a Flatpak Brave, the desktop's
// recent files and thumbnails, and the places never to be cleaned.
import { mkdirSync, mkdtempSync, utimesSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";

export function emptyHome(): string {
  return mkdtempSync(join(tmpdir(), "vornix-e2e-home-"));
}

/** Writes `content` at `path`, making its folders; answers the path. */
export function put(path: string, content: string | Buffer): string {
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, content);
  return path;
}

/** `bytes` of real content, so the file system allocates the blocks that sizes measure. */
export function filled(path: string, bytes: number, fill = 0x5a): string {
  return put(path, Buffer.alloc(bytes, fill));
}

/** Dates the file or folder `days` back. */
export function age(path: string | Buffer, days: number): void {
  const t = new Date(Date.now() - days * 86_400_000);
  utimesSync(path, t, t);
}

export const MAC = {
  bigCache: "Library/Caches/com.example.big",
  smallCaches: Array.from({ length: 24 }, (_, i) => `Library/Caches/com.example.cache${String(i).padStart(2, "0")}`),
  chrome: "Library/Caches/Google/Chrome",
  npm: ".npm/_cacache/content-v2",
  log: "Library/Logs/example.log",
  leftover: "Library/Preferences/com.example.gone.plist",
  installer: "Downloads/Setup.dmg",
  oldDownload: "Downloads/old-notes",
  trashed: ".local/share/Trash/files/old-draft.txt",
  document: "Documents/keep/notes.txt",
};

export function macHome(): string {
  const home = emptyHome();
  filled(join(home, `${MAC.bigCache}/blob.bin`), 8_000_000);
  for (const c of MAC.smallCaches) filled(join(home, `${c}/entry.bin`), 40_000);
  filled(join(home, `${MAC.chrome}/data_0`), 2_000_000);
  filled(join(home, `${MAC.npm}/index.bin`), 1_000_000);
  filled(join(home, MAC.log), 64_000);
  filled(join(home, MAC.leftover), 8_000);
  filled(join(home, MAC.installer), 3_000_000);
  filled(join(home, `${MAC.oldDownload}/a.txt`), 20_000);
  age(join(home, MAC.oldDownload), 100);
  filled(join(home, MAC.trashed), 100_000);
  filled(join(home, MAC.document), 10_000);
  return home;
}

export const LINUX = {
  downloads: "Téléchargements",
  bigCache: ".cache/com.example.big",
  fontCache: ".cache/fontconfig",
  flatpakCache: ".var/app/org.gimp.GIMP/cache",
  snapCache: "snap/spotify/common/.cache",
  firefoxCache: ".cache/mozilla/firefox",
  flatpakBraveCache: ".var/app/com.brave.Browser/cache",
  pip: ".cache/pip/http-v2",
  cargo: ".cargo/registry/cache/index.crates.io",
  leftover: ".var/app/com.example.Removed",
  rotatedLog: ".local/state/wireplumber/wireplumber.log.1",
  liveLog: ".local/state/wireplumber/wireplumber.log",
  deb: "Téléchargements/tool_1.0_amd64.deb",
  appImage: "Téléchargements/Tool.AppImage",
  oldDownload: "Téléchargements/old-notes",
  trashed: ".local/share/Trash/files/old-draft.txt",
  firefoxProfile: ".mozilla/firefox/abcd1234.default-release",
  braveProfile: ".var/app/com.brave.Browser/config/BraveSoftware/Brave-Browser/Default",
  recent: ".local/share/recently-used.xbel",
  thumbnails: ".cache/thumbnails/normal",
  sshKey: ".ssh/id_ed25519",
  keyring: ".local/share/keyrings/login.keyring",
  document: "Documents/keep/notes.txt",
};

export function linuxHome(): string {
  const home = emptyHome();
  put(join(home, ".config/user-dirs.dirs"), `XDG_DOWNLOAD_DIR="$HOME/${LINUX.downloads}"\nXDG_VIDEOS_DIR="$HOME/Vidéos"\n`);
  // Installed: a Flatpak GIMP and Brave (their caches are caches, not leftovers). The Flatpak
  // browser is one of the Chromium family other than Chromium, which the test browser runs as.
  for (const id of ["org.gimp.GIMP", "com.brave.Browser"]) filled(join(home, `.local/share/flatpak/app/${id}/current/x`), 1000);

  filled(join(home, `${LINUX.bigCache}/blob.bin`), 6_000_000);
  filled(join(home, `${LINUX.fontCache}/fc.cache-7`), 200_000);
  filled(join(home, `${LINUX.flatpakCache}/gegl/swap`), 900_000);
  filled(join(home, `${LINUX.snapCache}/storage/data`), 700_000);
  filled(join(home, ".cache/obexd/transfer"), 4_000);
  filled(join(home, `${LINUX.firefoxCache}/abcd1234.default-release/cache2/entries/E1`), 1_500_000);
  filled(join(home, `${LINUX.flatpakBraveCache}/BraveSoftware/Brave-Browser/Default/Cache/data_1`), 1_200_000);
  filled(join(home, `${LINUX.pip}/a/b`), 800_000);
  filled(join(home, `${LINUX.cargo}/serde.crate`), 400_000);
  filled(join(home, `${LINUX.leftover}/data/state.db`), 300_000);
  filled(join(home, LINUX.rotatedLog), 64_000);
  filled(join(home, LINUX.liveLog), 64_000);
  filled(join(home, LINUX.deb), 3_000_000);
  filled(join(home, LINUX.appImage), 2_000_000);
  filled(join(home, `${LINUX.oldDownload}/a.txt`), 20_000);
  age(join(home, LINUX.oldDownload), 120);
  filled(join(home, LINUX.trashed), 100_000);
  put(
    join(home, ".local/share/Trash/info/old-draft.txt.trashinfo"),
    `[Trash Info]\nPath=${join(home, "Documents/old-draft.txt")}\nDeletionDate=2026-01-01T00:00:00\n`,
  );

  put(
    join(home, ".mozilla/firefox/profiles.ini"),
    "[Profile0]\nName=default-release\nIsRelative=1\nPath=abcd1234.default-release\nDefault=1\n\n[General]\nVersion=2\n",
  );
  filled(join(home, `${LINUX.firefoxProfile}/places.sqlite`), 600_000);
  filled(join(home, `${LINUX.firefoxProfile}/cookies.sqlite`), 90_000);
  filled(join(home, ".mozilla/firefox/Crash Reports/events/x"), 1_000);
  filled(join(home, `${LINUX.braveProfile}/History`), 400_000);
  filled(join(home, `${LINUX.braveProfile}/Cookies`), 60_000);
  put(join(home, LINUX.recent), '<?xml version="1.0"?>\n<xbel version="1.0"></xbel>\n');
  filled(join(home, `${LINUX.thumbnails}/0123.png`), 30_000);

  filled(join(home, LINUX.sshKey), 400);
  filled(join(home, LINUX.keyring), 400);
  filled(join(home, LINUX.document), 10_000);
  return home;
}

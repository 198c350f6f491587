// Builds a Linux-desktop home for the flows of the Linux profile: each smart-scan category's
// places in their native, Flatpak and Snap forms, the Downloads folder named in user-dirs.dirs,
// Firefox profiles from profiles.ini, a Flatpak Brave, the desktop's recent files and
// thumbnails, and the places never to be cleaned.
import { mkdirSync, utimesSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { emptyHome } from "./fixtureHome";

function file(home: string, rel: string, bytes: number): void {
  const p = join(home, rel);
  mkdirSync(dirname(p), { recursive: true });
  // Real content, so the file system allocates the blocks the scan measures.
  writeFileSync(p, Buffer.alloc(bytes, 0x4c));
}

function text(home: string, rel: string, content: string): void {
  const p = join(home, rel);
  mkdirSync(dirname(p), { recursive: true });
  writeFileSync(p, content);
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
  text(home, ".config/user-dirs.dirs", `XDG_DOWNLOAD_DIR="$HOME/${LINUX.downloads}"\nXDG_VIDEOS_DIR="$HOME/Vidéos"\n`);
  // Installed: a Flatpak GIMP and Brave (their caches are caches, not leftovers). The Flatpak
  // browser is one of the Chromium family other than Chromium, which the test browser runs as.
  for (const id of ["org.gimp.GIMP", "com.brave.Browser"]) file(home, `.local/share/flatpak/app/${id}/current/x`, 1000);

  file(home, `${LINUX.bigCache}/blob.bin`, 6_000_000);
  file(home, `${LINUX.fontCache}/fc.cache-7`, 200_000);
  file(home, `${LINUX.flatpakCache}/gegl/swap`, 900_000);
  file(home, `${LINUX.snapCache}/storage/data`, 700_000);
  file(home, ".cache/obexd/transfer", 4_000);
  file(home, `${LINUX.firefoxCache}/abcd1234.default-release/cache2/entries/E1`, 1_500_000);
  file(home, `${LINUX.flatpakBraveCache}/BraveSoftware/Brave-Browser/Default/Cache/data_1`, 1_200_000);
  file(home, `${LINUX.pip}/a/b`, 800_000);
  file(home, `${LINUX.cargo}/serde.crate`, 400_000);
  file(home, `${LINUX.leftover}/data/state.db`, 300_000);
  file(home, LINUX.rotatedLog, 64_000);
  file(home, LINUX.liveLog, 64_000);
  file(home, LINUX.deb, 3_000_000);
  file(home, LINUX.appImage, 2_000_000);
  file(home, `${LINUX.oldDownload}/a.txt`, 20_000);
  const old = new Date(Date.now() - 120 * 86_400_000);
  utimesSync(join(home, LINUX.oldDownload), old, old);
  file(home, LINUX.trashed, 100_000);
  text(
    home,
    ".local/share/Trash/info/old-draft.txt.trashinfo",
    `[Trash Info]\nPath=${join(home, "Documents/old-draft.txt")}\nDeletionDate=2026-01-01T00:00:00\n`,
  );

  text(
    home,
    ".mozilla/firefox/profiles.ini",
    "[Profile0]\nName=default-release\nIsRelative=1\nPath=abcd1234.default-release\nDefault=1\n\n[General]\nVersion=2\n",
  );
  file(home, `${LINUX.firefoxProfile}/places.sqlite`, 600_000);
  file(home, `${LINUX.firefoxProfile}/cookies.sqlite`, 90_000);
  file(home, ".mozilla/firefox/Crash Reports/events/x", 1_000);
  file(home, `${LINUX.braveProfile}/History`, 400_000);
  file(home, `${LINUX.braveProfile}/Cookies`, 60_000);
  text(home, LINUX.recent, '<?xml version="1.0"?>\n<xbel version="1.0"></xbel>\n');
  file(home, `${LINUX.thumbnails}/0123.png`, 30_000);

  file(home, LINUX.sshKey, 400);
  file(home, LINUX.keyring, 400);
  file(home, LINUX.document, 10_000);
  return home;
}

// Builds a small home folder with something in most smart-scan categories.
import { mkdirSync, mkdtempSync, utimesSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";

function file(home: string, rel: string, bytes: number): void {
  const p = join(home, rel);
  mkdirSync(dirname(p), { recursive: true });
  // Real content, so the file system allocates the blocks the scan measures.
  writeFileSync(p, Buffer.alloc(bytes, 0x5a));
}

export function emptyHome(): string {
  return mkdtempSync(join(tmpdir(), "vornix-e2e-home-"));
}

export const FIXTURE = {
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

export function fixtureHome(): string {
  const home = emptyHome();
  file(home, `${FIXTURE.bigCache}/blob.bin`, 8_000_000);
  for (const c of FIXTURE.smallCaches) file(home, `${c}/entry.bin`, 40_000);
  file(home, `${FIXTURE.chrome}/data_0`, 2_000_000);
  file(home, `${FIXTURE.npm}/index.bin`, 1_000_000);
  file(home, FIXTURE.log, 64_000);
  file(home, FIXTURE.leftover, 8_000);
  file(home, FIXTURE.installer, 3_000_000);
  file(home, `${FIXTURE.oldDownload}/a.txt`, 20_000);
  const old = new Date(Date.now() - 100 * 86_400_000);
  utimesSync(join(home, FIXTURE.oldDownload), old, old);
  file(home, FIXTURE.trashed, 100_000);
  file(home, FIXTURE.document, 10_000);
  return home;
}

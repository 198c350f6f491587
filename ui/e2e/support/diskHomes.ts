// Fixture homes for the Disk Map and Duplicates flows, made with the shared fixture code: real
// file content, so that the file system allocates the blocks the scans measure.
import { spawnSync } from "node:child_process";
import { randomBytes } from "node:crypto";
import { existsSync, lstatSync, mkdirSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { age, emptyHome, put } from "./fixtureHome";
import { trashFolders } from "./trashContents";

const MiB = 1_048_576;

export const DUP = {
  size: 2_000_000,
  documents: "Documents/report-final.bin",
  downloads: "Downloads/report-final.bin",
  /** A third copy, in a folder the exclusion flow excludes. */
  excludedFolder: "Pictures/Archive",
  excluded: "Pictures/Archive/report-final.bin",
};

/**
 * Two identical 2,000,000-byte files in Documents (older) and Downloads, a third copy in
 * Pictures/Archive when asked, and a lone file of the same length with other content.
 */
export function duplicatesHome(opts: { withArchiveCopy?: boolean } = {}): string {
  const home = emptyHome();
  const content = randomBytes(DUP.size);
  age(put(join(home, DUP.documents), content), 30);
  age(put(join(home, DUP.downloads), content), 2);
  if (opts.withArchiveCopy) age(put(join(home, DUP.excluded), content), 10);
  put(join(home, "Documents/other.bin"), randomBytes(DUP.size));
  for (const d of ["Desktop", "Movies", "Music"]) mkdirSync(join(home, d), { recursive: true });
  return home;
}

export const LOOK_ALIKE = {
  kept: "Documents/photo.jpg",
  /** The copy to remove: its name is not UTF-8 (byte 0xFF), so its text reads "photo\uFFFD.jpg". */
  copy: Buffer.from("Downloads/photo\xFF.jpg", "latin1"),
  /** An unrelated file whose real name is that text. */
  lookAlike: "Downloads/photo\uFFFD.jpg",
};

/**
 * Two identical 2,000,000-byte files, the older in Documents, the other in Downloads under a
 * name that is not UTF-8, and beside it an unrelated file named as that name reads.
 */
export function lookAlikeHome(): string {
  const home = emptyHome();
  const content = randomBytes(DUP.size);
  age(put(join(home, LOOK_ALIKE.kept), content), 30);
  put(join(home, LOOK_ALIKE.lookAlike), randomBytes(DUP.size / 2));
  const copy = exactPath(home, LOOK_ALIKE.copy);
  writeFileSync(copy, content);
  age(copy, 2);
  for (const d of ["Desktop", "Movies", "Music", "Pictures"]) mkdirSync(join(home, d), { recursive: true });
  return home;
}

/** A path under `home` with the exact bytes of `rel`, for names that are not UTF-8. */
export function exactPath(home: string, rel: Buffer): Buffer {
  return Buffer.concat([Buffer.from(`${home}/`), rel]);
}

export const MAP = {
  movie: "Movies/holiday.mov",
  movieBytes: 60 * MiB,
  /** Inside the photo library, which the safety policy never lets the program touch. */
  protectedLibrary: "Pictures/Photos Library.photoslibrary",
  protectedFile: "Pictures/Photos Library.photoslibrary/originals.heic",
  protectedBytes: 56 * MiB,
};

/** A 60 MiB file in Movies and a 56 MiB file inside the protected photo library. */
export function diskMapHome(): string {
  const home = emptyHome();
  put(join(home, MAP.movie), Buffer.alloc(MAP.movieBytes, 0x4d));
  put(join(home, MAP.protectedFile), Buffer.alloc(MAP.protectedBytes, 0x50));
  put(join(home, "Documents/notes.txt"), Buffer.alloc(20_000, 0x61));
  return home;
}

const LARGE_FOLDERS = 300;
const LARGE_FILES_PER_FOLDER = 1000;
export const LARGE_HOME = join(tmpdir(), `vornix-e2e-large-home-${LARGE_FOLDERS}x${LARGE_FILES_PER_FOLDER}`);

/**
 * A home of 300,000 empty files, long enough to walk that a Cancel lands during the scan. It is
 * built once per machine (a few seconds on a quiet one) and reused while complete; the flows
 * that use it only read it.
 */
export function largeHome(): string {
  const done = join(LARGE_HOME, ".complete");
  if (existsSync(done)) return LARGE_HOME;
  rmSync(LARGE_HOME, { recursive: true, force: true });
  mkdirSync(LARGE_HOME, { recursive: true });
  // touch with many names per process is far cheaper than one call per file from here.
  const script = `set -e; cd "$1"; for d in $(seq 1 ${LARGE_FOLDERS}); do mkdir -p "Documents/d$d"; (cd "Documents/d$d" && seq -f "f%04g" 1 ${LARGE_FILES_PER_FOLDER} | xargs touch); done`;
  const r = spawnSync("sh", ["-c", script, "sh", LARGE_HOME], { stdio: "inherit" });
  if (r.status !== 0) throw new Error("could not build the large fixture home");
  writeFileSync(done, "");
  return LARGE_HOME;
}

// By exact bytes, so that names that are not UTF-8 are found too.
function walk(dir: Buffer, out: Buffer[]): void {
  let names: Buffer[];
  try {
    names = readdirSync(dir, { encoding: "buffer" });
  } catch {
    return;
  }
  for (const n of names) {
    const p = Buffer.concat([dir, Buffer.from("/"), n]);
    out.push(p);
    if (lstatSync(p).isDirectory()) walk(p, out);
  }
}

/** Every path in the Trash of `home` whose inode is `ino` (as text, names that are not UTF-8 replaced). */
export function findInTrash(home: string, ino: number): string[] {
  const all: Buffer[] = [];
  for (const t of trashFolders(home)) walk(Buffer.from(t), all);
  return all.filter((p) => lstatSync(p).ino === ino).map((p) => p.toString());
}

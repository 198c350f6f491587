// Deterministic inputs: a folder of kept children, and a duplicate result of 500 groups.
import type { DuplicateGroup, DuplicateScan } from "../src/duplicates/types";
import type { LensNode } from "../src/space-lens/types";

const MiB = 1_048_576;

/** A small, fixed pseudo-random sequence, so every run measures the same input. */
function rng(seed: number): () => number {
  let s = seed >>> 0;
  return () => {
    s = (s * 1664525 + 1013904223) >>> 0;
    return s / 2 ** 32;
  };
}

export function wideFolder(children: number, seed = 42, name = "Library"): LensNode {
  const r = rng(seed);
  const kids: LensNode[] = [];
  for (let i = 0; i < children; i += 1) {
    // Heavy-tailed sizes from 50 MiB upward, as on a real disk.
    const size = Math.round(50 * MiB * (1 + 200 * r() ** 6));
    const isDir = r() < 0.4;
    kids.push({
      name: `${isDir ? "folder" : "file"}-${i}`,
      path: `/Users/ann/${name}/item-${i}`,
      sizeBytes: size,
      isDir,
      childrenCount: isDir ? Math.floor(r() * 400) : 0,
      children: [],
    });
  }
  kids.sort((a, b) => b.sizeBytes - a.sizeBytes);
  return {
    name,
    path: `/Users/ann/${name}`,
    sizeBytes: kids.reduce((s, k) => s + k.sizeBytes, 0),
    isDir: true,
    childrenCount: children,
    children: kids,
  };
}

export function manyGroups(count: number, seed = 7): DuplicateScan {
  const r = rng(seed);
  const folders = ["Documents", "Downloads", "Desktop", "Pictures/2023", "Movies/raw", "Music/Albums"];
  const groups: DuplicateGroup[] = [];
  for (let g = 0; g < count; g += 1) {
    const files = 2 + Math.floor(r() ** 3 * 38);
    const sizeBytes = Math.round(1_000_000 + r() * 900_000_000);
    groups.push({
      hash: `${seed.toString(16)}:${g.toString(16)}`.padStart(64, "0"),
      sizeBytes,
      files: Array.from({ length: files }, (_, i) => {
        const name = `IMG_${String(g).padStart(4, "0")}-${i}.heic`;
        return {
          path: `/Users/ann/${folders[(g + i) % folders.length]}/${name}`,
          name,
          modifiedSecs: r() < 0.1 ? null : 1_600_000_000 + Math.floor(r() * 100_000_000),
        };
      }),
    });
  }
  groups.sort((a, b) => b.sizeBytes * (b.files.length - 1) - a.sizeBytes * (a.files.length - 1));
  return { groups, totalWastedBytes: groups.reduce((s, x) => s + x.sizeBytes * (x.files.length - 1), 0) };
}

// Small trees for the tests.
import type { LensNode } from "./types";

export const MiB = 1_048_576;

export function file(name: string, sizeBytes: number, parent = "/home/ann"): LensNode {
  return { name, path: `${parent}/${name}`, sizeBytes, isDir: false, childrenCount: 0, children: [] };
}

export function folder(name: string, children: LensNode[], extra: Partial<LensNode> = {}, parent = "/home/ann"): LensNode {
  const path = `${parent}/${name}`;
  return {
    name,
    path,
    sizeBytes: children.reduce((s, c) => s + c.sizeBytes, 0),
    isDir: true,
    childrenCount: children.length,
    children: children.map((c) => ({ ...c, path: `${path}/${c.name}` })),
    ...extra,
  };
}

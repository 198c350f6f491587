// What the progress screen shows from the last "dup://progress" payload.
import type { DupProgress } from "./types";

export type ScanStage = "walking" | "comparing";

/** Walking until a payload says otherwise. */
export function stageOf(p: DupProgress | null): ScanStage {
  return p === null || p.phase === "walking" ? "walking" : "comparing";
}

/** 0..100, or null when the payload gives no total to measure against. */
export function percentOf(p: DupProgress | null): number | null {
  if (p === null || !(p.total > 0)) return null;
  return Math.min(100, Math.round((p.done / p.total) * 100));
}

/** The file name after the last "/", and its folder before it ("" when that "/" is the first). */
export function splitCurrent(current: string): { name: string; folder: string } {
  const i = current.lastIndexOf("/");
  if (i < 0) return { name: current, folder: "" };
  return { name: current.slice(i + 1), folder: i > 0 ? current.slice(0, i) : "" };
}

/** A row's folder: the path without "/" and the name, or the whole path when nothing is left. */
export function rowFolder(path: string, name: string): string {
  const n = path.length - name.length - 1;
  return n > 0 ? path.slice(0, n) : path;
}

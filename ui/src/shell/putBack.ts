// The words for what the Undo action put back: the names that came back, then those that
// stayed in the Trash with the reason, a few names at most.
import type { PutBackReport } from "./types";

export type PutBackOutcome = { kind: "success" | "error"; message: string };

type Words = {
  putBack: (names: string) => string;
  stayed: (list: string) => string;
  nothing: string;
  more: (n: number) => string;
};

const SHOWN = 3;

/** The last component of a path ("/a/b/" gives "b"). */
export function baseName(path: string): string {
  const parts = path.split("/").filter((p) => p !== "");
  return parts.at(-1) ?? path;
}

function list(items: string[], w: Words): string {
  const shown = items.slice(0, SHOWN).join(", ");
  return items.length > SHOWN ? `${shown} ${w.more(items.length - SHOWN)}` : shown;
}

export function putBackOutcome(report: PutBackReport, w: Words): PutBackOutcome {
  const back = report.restored.map(baseName);
  const stayed = report.notRestored.map((n) => `${baseName(n.path)} (${n.reason})`);
  if (back.length === 0 && stayed.length === 0) return { kind: "success", message: w.nothing };
  const parts: string[] = [];
  if (back.length > 0) parts.push(w.putBack(list(back, w)));
  if (stayed.length > 0) parts.push(w.stayed(list(stayed, w)));
  // Anything that could not return is worth an alert; a partial return still says what came back.
  return { kind: stayed.length > 0 ? "error" : "success", message: parts.join(" ") };
}

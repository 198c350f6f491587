// The words for what the Undo action put back: the names that came back, then those that
// stayed in the Trash with the reason (a refusal worded like any other), a few names at most,
// then how many were never recorded.
import { describeError } from "./describeError";
import type { Locale } from "./dictionary";
import type { PutBackReport } from "./types";

export type PutBackOutcome = { kind: "success" | "error"; message: string };

type Words = {
  putBack: (names: string) => string;
  stayed: (list: string) => string;
  nothing: string;
  more: (n: number) => string;
  unrecorded: (n: number) => string;
};

const SHOWN = 3;

/** The last component of a path ("/a/b/" gives "b"). */
export function baseName(path: string): string {
  const parts = path.split("/").filter((p) => p !== "");
  return parts.at(-1) ?? path;
}

/** Names for the paths: the last component, with as many folders before it as tell them apart. */
export function shortNames(paths: readonly string[]): string[] {
  const parts = paths.map((p) => p.split("/").filter((c) => c !== ""));
  const depth = parts.map(() => 1);
  const names = () => parts.map((ps, i) => ps.slice(-(depth[i] ?? 1)).join("/") || (paths[i] ?? ""));
  for (;;) {
    const now = names();
    const count = new Map<string, number>();
    for (const n of now) count.set(n, (count.get(n) ?? 0) + 1);
    let longer = false;
    now.forEach((n, i) => {
      if ((count.get(n) ?? 0) > 1 && (depth[i] ?? 1) < (parts[i]?.length ?? 0)) {
        depth[i] = (depth[i] ?? 1) + 1;
        longer = true;
      }
    });
    if (!longer) return now;
  }
}

function list(items: string[], w: Words): string {
  const shown = items.slice(0, SHOWN).join(", ");
  return items.length > SHOWN ? `${shown} ${w.more(items.length - SHOWN)}` : shown;
}

export function putBackOutcome(report: PutBackReport, w: Words, locale: Locale): PutBackOutcome {
  const back = shortNames(report.restored);
  const stayed = shortNames(report.notRestored.map((n) => n.path)).map(
    (name, i) => `${name} (${describeError(report.notRestored[i]?.reason ?? "", locale)})`,
  );
  const unrecorded = report.unrecorded ?? 0;
  if (back.length === 0 && stayed.length === 0 && unrecorded === 0) return { kind: "success", message: w.nothing };
  const parts: string[] = [];
  if (back.length > 0) parts.push(w.putBack(list(back, w)));
  if (stayed.length > 0) parts.push(w.stayed(list(stayed, w)));
  if (unrecorded > 0) parts.push(w.unrecorded(unrecorded));
  // Anything that could not return is worth an alert; a partial return still says what came back.
  return { kind: stayed.length > 0 || unrecorded > 0 ? "error" : "success", message: parts.join(" ") };
}

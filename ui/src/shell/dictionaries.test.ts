import { describe, expect, it } from "vitest";
import type { Dict } from "./dictionary";

// Every dictionary of the page, wherever it lives.
const modules = import.meta.glob<Record<string, unknown>>("../**/*.text.ts", { eager: true });

function shape(v: unknown, path: string, out: Map<string, string>): void {
  if (typeof v === "function") out.set(path, `function/${v.length}`);
  else if (typeof v === "string") out.set(path, "string");
  else if (v !== null && typeof v === "object") {
    for (const [k, child] of Object.entries(v)) shape(child, path ? `${path}.${k}` : k, out);
  } else out.set(path, typeof v);
}

function isDict(v: unknown): v is Dict<unknown> {
  return v !== null && typeof v === "object" && "en" in v && "fr" in v;
}

const dicts = Object.entries(modules).flatMap(([file, mod]) =>
  Object.entries(mod)
    .filter(([, v]) => isDict(v))
    .map(([name, v]) => [`${file}:${name}`, v as Dict<unknown>] as const),
);

describe("dictionaries", () => {
  it("were all found", () => {
    expect(dicts.length).toBeGreaterThanOrEqual(5);
  });

  it.each(dicts)("%s has the same keys in English and French", (_name, d) => {
    const en = new Map<string, string>();
    const fr = new Map<string, string>();
    shape(d.en, "", en);
    shape(d.fr, "", fr);
    expect([...fr.entries()].sort()).toEqual([...en.entries()].sort());
  });

  it.each(dicts)("%s has no empty text", (_name, d) => {
    const en = new Map<string, string>();
    shape(d.en, "", en);
    for (const side of [d.en, d.fr]) {
      const walk = (v: unknown): void => {
        if (typeof v === "string") expect(v.length).toBeGreaterThan(0);
        else if (v && typeof v === "object") Object.values(v).forEach(walk);
      };
      walk(side);
    }
  });
});

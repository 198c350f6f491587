#!/usr/bin/env node
// Prints the gzip size of the start view (the page's entry with everything it imports at once,
// the Overview's chunk with its imports, and the style sheets) and of the whole build (every
// script and style sheet), from ui/dist; fails when either is over its budget.
// Fonts are not counted: they are fetched on use and embedded either way.
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";

const DIST = join(import.meta.dirname, "../dist");
const ASSETS = join(DIST, "assets");
const START_CHUNK = /^DashboardView-.*\.js$/u;
const BUDGET_START = 150 * 1024;
const BUDGET_TOTAL = 450 * 1024;

const gz = (file) => gzipSync(readFileSync(join(ASSETS, file)), { level: 9 }).length;
const files = readdirSync(ASSETS).filter((f) => f.endsWith(".js") || f.endsWith(".css"));

// Static imports between chunks, as the bundler writes them: from"./x.js" and import"./x.js".
function staticImports(file) {
  const src = readFileSync(join(ASSETS, file), "utf8");
  const out = new Set();
  for (const m of src.matchAll(/(?:from|import)\s*["']\.\/([\w.-]+\.js)["']/gu)) out.add(m[1]);
  return out;
}

function closure(roots) {
  const seen = new Set();
  const todo = [...roots];
  while (todo.length > 0) {
    const f = todo.pop();
    if (seen.has(f) || !files.includes(f)) continue;
    seen.add(f);
    todo.push(...staticImports(f));
  }
  return seen;
}

const html = readFileSync(join(DIST, "index.html"), "utf8");
const linked = [...html.matchAll(/(?:src|href)="\/assets\/([\w.-]+\.(?:js|css))"/gu)].map((m) => m[1]);
const startRoots = [...linked, ...files.filter((f) => START_CHUNK.test(f))];
const start = closure(startRoots);
for (const f of linked) if (f.endsWith(".css")) start.add(f);

const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
const startBytes = [...start].reduce((s, f) => s + gz(f), 0);
const totalBytes = files.reduce((s, f) => s + gz(f), 0);

console.log(`start view: ${kb(startBytes)} gzip (budget ${kb(BUDGET_START)}), ${start.size} files`);
console.log(`whole build: ${kb(totalBytes)} gzip (budget ${kb(BUDGET_TOTAL)}), ${files.length} files`);
if (!files.some((f) => START_CHUNK.test(f))) console.log("(the Overview has no chunk of its own yet)");
if (startBytes > BUDGET_START || totalBytes > BUDGET_TOTAL) {
  console.error("over budget");
  process.exit(1);
}

// Builds the benchmark page, serves it on 127.0.0.1 and measures each case in Debian's Chromium:
// one fresh page per run, medians over the runs. Usage: npm run bench [-- --runs N]
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

/* global window */

const here = fileURLToPath(new URL(".", import.meta.url));
const runsArg = process.argv.indexOf("--runs");
const RUNS = runsArg > 0 ? Number(process.argv[runsArg + 1]) : 15;

const built = spawnSync("npx", ["vite", "build", "--config", join(here, "vite.config.ts")], { stdio: "inherit", cwd: join(here, "..") });
if (built.status !== 0) process.exit(built.status ?? 1);

const dist = join(here, "dist");
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".woff2": "font/woff2" };
const server = createServer((req, res) => {
  const rel = normalize(decodeURIComponent(new URL(req.url ?? "/", "http://x").pathname)).replace(/^([/\\])+/, "");
  const file = join(dist, rel === "" ? "index.html" : rel);
  if (!file.startsWith(dist)) return res.writeHead(403).end();
  let body;
  try {
    body = readFileSync(file);
  } catch {
    return res.writeHead(404).end();
  }
  res.writeHead(200, { "Content-Type": TYPES[extname(file)] ?? "application/octet-stream" }).end(body);
});
await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
const origin = `http://127.0.0.1:${server.address().port}`;

const browser = await chromium.launch({
  executablePath: process.env.VORNIX_CHROMIUM ?? "/usr/bin/chromium",
  args: ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking"],
});
const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

async function measure(query) {
  const runs = [];
  for (let i = 0; i < RUNS + 1; i += 1) {
    await page.goto(`${origin}/index.html?${query}`);
    // One await on the page's own promise: polling would run script in the frames being measured.
    const r = await page.evaluate(() => window.__bench);
    if (i > 0) runs.push(r); // the first load warms the caches
  }
  const keys = Object.keys(runs[0]);
  return Object.fromEntries(keys.map((k) => [k, median(runs.map((r) => r[k]))]));
}

const { layout } = await measure("case=treemap-layout&n=5000");
const treemap = await measure("case=treemap&n=5000");
const treemapAgain = await measure("case=treemap&n=5000&again");
const dups = await measure("case=duplicates&n=500");
const dupsAgain = await measure("case=duplicates&n=500&again");
await browser.close();
server.close();

const ms = (x) => `${x.toFixed(1)} ms`;
console.log(`medians over ${RUNS} runs (Chromium ${browser.version?.() ?? ""})`);
console.log(`treemap, 5,000 children: layout ${ms(layout)}, render ${ms(treemap.render)}, to first paint ${ms(treemap.paint)} (layout included) (${treemap.tiles} tiles, ${treemap.elements} of them page elements)`);
console.log(`  in place of another folder: render ${ms(treemapAgain.render)}, to first paint ${ms(treemapAgain.paint)}`);
console.log(
  `duplicates, 500 groups: render ${ms(dups.render)}, to first paint ${ms(dups.paint)} (${dups.rows} rows in the page); scrolling top to bottom in 120 frames: frame median ${ms(dups.frameMedian)}, p95 ${ms(dups.frameP95)}, max ${ms(dups.frameMax)}`,
);
console.log(`  in place of another result: render ${ms(dupsAgain.render)}, to first paint ${ms(dupsAgain.paint)}`);

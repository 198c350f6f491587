// One set-up for every flow: `vornix --serve` on an ephemeral port over a fixture home, a fresh
// browser context with the page loaded (in the given preferences, on the given view), and the
// tear-down that closes the browser, stops the server and removes what the flow made. Three
// life spans use it: one flow for all the tests of a file (`flowForFile`), flows started inside
// a test and ended after it (`flowsForTests`), and one server for the file with a window per
// test (`serverForFile`).
import { rmSync } from "node:fs";
import type { Page } from "playwright-core";
import { afterAll, afterEach, beforeAll } from "vitest";
import { openBrowser, type Browser } from "./browser";
import { openView, reloadWith, type Lang, type Theme } from "./prefs";
import { haveBinary, serve, type ServeOptions, type Served } from "./server";

export interface ServerSpec extends ServeOptions {
  home: string;
  /** The home is shared and only read (built once per machine): it stays. */
  keepHome?: boolean;
  /** More folders of the flow's (tool stand-ins, a system root), removed at the end. */
  dirs?: string[];
  /** Runs at the end once the server has stopped (a stand-in process, a session bus). */
  onEnd?: () => void | Promise<void>;
}

export interface PageSpec {
  /** The window's size; 1100×720 otherwise. */
  size?: { width: number; height: number };
  /** What must be in place before the page loads: routes, init scripts, listeners, a clock. */
  prepare?: (page: Page) => Promise<void> | void;
  /** The address to load, from the server's (e.g. the panel's window); the page itself otherwise. */
  url?: (url: string) => string;
  /** Open the window only; the test loads the page itself. */
  load?: boolean;
  /** What shows once loaded (`null`: wait for nothing); the frame otherwise. */
  ready?: string | null;
  /** Stored and reloaded with once the page shows, before the view opens. */
  prefs?: { theme?: Theme; lang?: Lang };
  /** The view to open from the sidebar. */
  view?: string;
}

export type FlowSpec = ServerSpec & PageSpec;

export interface Flow {
  s: Served;
  page: Page;
  end: () => Promise<void>;
}

interface Server {
  s: Served;
  end: () => Promise<void>;
}

async function startServer(spec: ServerSpec): Promise<Server> {
  const cleanUp = async () => {
    await spec.onEnd?.();
    if (!spec.keepHome) rmSync(spec.home, { recursive: true, force: true });
    for (const d of spec.dirs ?? []) rmSync(d, { recursive: true, force: true });
  };
  let s: Served;
  try {
    s = await serve(spec.home, spec);
  } catch (e) {
    await cleanUp();
    throw e;
  }
  const end = async () => {
    await s.stop();
    await cleanUp();
  };
  return { s, end };
}

async function openPage(s: Served, spec: PageSpec): Promise<Browser> {
  const b = await openBrowser(spec.size);
  try {
    await spec.prepare?.(b.page);
    if (spec.load === false) return b;
    await b.page.goto(spec.url ? spec.url(s.url) : s.url);
    const ready = spec.ready === undefined ? "[data-current-view]" : spec.ready;
    if (ready) await b.page.locator(ready).waitFor();
    if (spec.prefs) await reloadWith(b.page, spec.prefs, ready ?? undefined);
    if (spec.view) await openView(b.page, spec.view);
    return b;
  } catch (e) {
    await b.close();
    throw e;
  }
}

/** Serves the home, opens a window on the page and answers the whole; `end` undoes it all. */
export async function startFlow(spec: FlowSpec): Promise<Flow> {
  const server = await startServer(spec);
  let b: Browser;
  try {
    b = await openPage(server.s, spec);
  } catch (e) {
    await server.end();
    throw e;
  }
  const end = async () => {
    await b.close();
    await server.end();
  };
  return { s: server.s, page: b.page, end };
}

function started<T>(what: T | null): T {
  if (what === null) throw new Error("the flow has not started (no vornix binary, or its set-up failed)");
  return what;
}

/**
 * One flow for all the tests of the file (or of the describe block it is called in): started
 * before the first, ended after the last. Its fields are read inside the tests.
 */
export function flowForFile(spec: () => FlowSpec | Promise<FlowSpec>): Pick<Flow, "s" | "page"> {
  let flow: Flow | null = null;
  beforeAll(async () => {
    if (haveBinary()) flow = await startFlow(await spec());
  });
  afterAll(async () => {
    await flow?.end();
    flow = null;
  });
  return {
    get s() {
      return started(flow).s;
    },
    get page() {
      return started(flow).page;
    },
  };
}

/** Starts flows inside the tests, each ended after its test. */
export function flowsForTests(): (spec: FlowSpec) => Promise<Flow> {
  const running: Flow[] = [];
  afterEach(async () => {
    for (const f of running.splice(0)) await f.end();
  });
  return async (spec) => {
    const f = await startFlow(spec);
    running.push(f);
    return f;
  };
}

export interface FileServer {
  readonly s: Served;
  /** A window on the server, closed after the test that opened it. */
  open: (spec?: PageSpec) => Promise<Page>;
}

/** One server for all the tests of the file, and a fresh window for each test. */
export function serverForFile(spec: () => ServerSpec | Promise<ServerSpec>): FileServer {
  let server: Server | null = null;
  const windows: Browser[] = [];
  beforeAll(async () => {
    // Without a binary the file's tests are skipped; hooks outside their describe still run.
    if (haveBinary()) server = await startServer(await spec());
  });
  afterEach(async () => {
    for (const b of windows.splice(0)) await b.close();
  });
  afterAll(async () => {
    await server?.end();
    server = null;
  });
  return {
    get s() {
      return started(server).s;
    },
    open: async (page = {}) => {
      const b = await openPage(started(server).s, page);
      windows.push(b);
      return b.page;
    },
  };
}

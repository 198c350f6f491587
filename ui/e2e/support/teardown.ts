// What a flow file starts for one test, ended after it.
import { rmSync } from "node:fs";
import type { Browser } from "./browser";
import type { Served } from "./server";

/**
 * Closes the browser, stops every server and removes its home (but those in `keep`, shared
 * fixtures a flow only reads) and the given folders; the lists end empty.
 */
export async function tearDown(browser: Browser | null, served: Served[], dirs: string[] = [], keep: readonly string[] = []): Promise<void> {
  await browser?.close();
  for (const s of served.splice(0)) {
    await s.stop();
    if (!keep.includes(s.home)) rmSync(s.home, { recursive: true, force: true });
  }
  for (const d of dirs.splice(0)) rmSync(d, { recursive: true, force: true });
}

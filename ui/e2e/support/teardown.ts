// What a flow file starts for one test, ended after it.
import { rmSync } from "node:fs";
import type { Browser } from "./browser";
import type { Served } from "./server";

/** Closes the browser, stops every server and removes its home and the given folders; the lists end empty. */
export async function tearDown(browser: Browser | null, served: Served[], dirs: string[] = []): Promise<void> {
  await browser?.close();
  for (const s of served.splice(0)) {
    await s.stop();
    rmSync(s.home, { recursive: true, force: true });
  }
  for (const d of dirs.splice(0)) rmSync(d, { recursive: true, force: true });
}

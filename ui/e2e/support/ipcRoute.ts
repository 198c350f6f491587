// Answers chosen commands in the browser instead of the back end, for states a fixture home
// cannot produce (an update on offer, missing disk access); every other command still reaches
// the real `vornix --serve`.
import type { Page, Request, Route } from "playwright-core";

export function isCommand(url: string | URL, name: string): boolean {
  return new URL(url).pathname === `/ipc/${encodeURIComponent(name)}`;
}

/** Routes one command to `handle`, which may fulfil, continue or hold the request. */
export async function routeCommand(page: Page, name: string, handle: (route: Route, request: Request) => unknown): Promise<void> {
  await page.route((url) => isCommand(url, name), (route, request) => handle(route, request));
}

export function fulfillJson(route: Route, value: unknown, status = 200): Promise<void> {
  return route.fulfill({ status, contentType: "application/json", body: JSON.stringify(value) });
}

/** The JSON arguments a command request carried. */
export function argsOf(request: Request): Record<string, unknown> {
  return (request.postDataJSON() ?? {}) as Record<string, unknown>;
}

/**
 * Holds each answer to `name` back for `ms` before letting it through, so a state that is
 * otherwise too brief (a scan's progress) can be looked at; call the returned function to let
 * answers through at once again.
 */
export async function delayAnswers(page: Page, name: string, ms = 1500): Promise<() => Promise<void>> {
  const matches = (url: URL) => isCommand(url, name);
  await page.route(matches, async (route) => {
    await new Promise((r) => setTimeout(r, ms));
    // A reload during the pause ends the request; nothing to continue then.
    await route.continue().catch(() => undefined);
  });
  return () => page.unroute(matches);
}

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

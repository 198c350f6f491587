// Collects what the page reports as going wrong: console errors, uncaught exceptions and
// failed or refused requests. A tour of the views should leave it empty. A command that answers
// its error string (a 4xx/5xx from /ipc/) is the view's business, except an unknown command.
import type { Page } from "playwright-core";

export function watchProblems(page: Page): string[] {
  const problems: string[] = [];
  page.on("console", (m) => {
    if (m.type() !== "error") return;
    // The browser's own line for a command's error answer, reported below when it matters.
    if (m.location().url.includes("/ipc/") && m.text().startsWith("Failed to load resource")) return;
    problems.push(`console: ${m.text()}`);
  });
  page.on("pageerror", (e) => problems.push(`exception: ${e.message}`));
  page.on("requestfailed", (r) => {
    // Leaving a page aborts its event stream; that is not a fault.
    if (r.url().includes("/events")) return;
    problems.push(`request failed: ${r.url()} ${r.failure()?.errorText ?? ""}`);
  });
  page.on("response", (r) => {
    const command = r.url().includes("/ipc/");
    if (command ? r.status() === 404 : r.status() >= 400) problems.push(`HTTP ${r.status()}: ${r.url()}`);
  });
  return problems;
}

// Accessibility through axe-core: a page passes when no violation is serious or critical,
// colour contrast included. Call it once per state worth checking (idle, results, dialog open).
import AxeBuilder from "@axe-core/playwright";
import type { Page } from "playwright-core";

export interface AxeFinding {
  id: string;
  impact: string;
  help: string;
  targets: string[];
}

/** The serious and critical violations on the page as it stands. */
export async function axeViolations(page: Page): Promise<AxeFinding[]> {
  const res = await new AxeBuilder({ page }).withTags(["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"]).analyze();
  return res.violations
    .filter((v) => v.impact === "serious" || v.impact === "critical")
    .map((v) => ({
      id: v.id,
      impact: v.impact ?? "",
      help: v.help,
      targets: v.nodes.map((n) => n.target.join(" ")).slice(0, 8),
    }));
}

/** Fails with a readable list when the page has a serious or critical violation. */
export async function expectAccessible(page: Page, what: string): Promise<void> {
  const found = await axeViolations(page);
  if (found.length > 0) {
    const lines = found.map((f) => `  ${f.impact} ${f.id}: ${f.help}\n    ${f.targets.join("\n    ")}`);
    throw new Error(`axe-core found ${found.length} serious/critical violation(s) on ${what}:\n${lines.join("\n")}`);
  }
}

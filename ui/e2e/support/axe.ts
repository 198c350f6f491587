// Accessibility through axe-core: a page passes when no violation is serious or critical,
// colour contrast included. Call it once per state worth checking (idle, results, dialog open).
import AxeBuilder from "@axe-core/playwright";
import type { Page } from "playwright-core";
import { THEMES } from "./prefs";

export interface AxeFinding {
  id: string;
  impact: string;
  help: string;
  targets: string[];
}

/** The serious and critical violations on the page as it stands. */
export async function axeViolations(page: Page): Promise<AxeFinding[]> {
  // One axe.run in the page: the page has no frames, and the default mode's per-frame runs
  // finished in a blank page of their own cost about a second more per check, for the same result.
  const res = await new AxeBuilder({ page }).withTags(["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"]).setLegacyMode(true).analyze();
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

/**
 * Checks the page as it stands in each theme, switched in place as the theme menu does (stored
 * and set on the root), so the state under test is kept; the page ends in the last theme.
 */
export async function expectAccessibleInThemes(page: Page, what: string): Promise<void> {
  for (const theme of THEMES) {
    // Colours the page eases between themes (or an overlay still fading in) would be judged
    // half-way: wait for every animation that ends.
    await page.evaluate(async (t) => {
      localStorage.setItem("vornix-theme", t);
      document.documentElement.classList.toggle("dark", t === "dark");
      await new Promise(requestAnimationFrame);
      const easing = document.getAnimations().filter((a) => a.playState === "running" && a.effect?.getTiming().iterations !== Infinity);
      await Promise.all(easing.map((a) => a.finished.catch(() => undefined)));
    }, theme);
    await expectAccessible(page, `${what} (${theme})`);
  }
}

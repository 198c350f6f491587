// The folder borders are lint rules; this shows they refuse a wrong-way import, so a change to the
// lint set-up cannot quietly drop them.
import { ESLint } from "eslint";
import { describe, expect, it } from "vitest";

const eslint = new ESLint();

async function ruleIds(filePath: string, code: string): Promise<string[]> {
  const [result] = await eslint.lintText(code, { filePath });
  return (result?.messages ?? []).map((m) => m.ruleId ?? "parse");
}

// ESLint loads the whole lint set-up on its first call, seconds on a busy machine.
describe("folder borders", { timeout: 60_000 }, () => {
  it.each([
    ["a view imports another view", "src/settings/x.ts", 'export { DuplicatesView } from "../duplicates/DuplicatesView";'],
    ["a view's subfolder imports another view", "src/startup/sub/x.ts", 'import { a } from "../../tweaks/api";\nexport const b = a;'],
    ["the panel imports a view", "src/panel/x.ts", 'import { a } from "../dashboard/api";\nexport const b = a;'],
    ["shell imports a view", "src/shell/x.ts", 'import { a } from "../privacy/api";\nexport const b = a;'],
  ])("refuses: %s", async (_, file, code) => {
    expect(await ruleIds(file, code)).toContain("no-restricted-imports");
  });

  it("refuses a lazy view outside the registries, and allows it in them", async () => {
    const lazyView = 'export const load = () => import("../uninstaller/UninstallerView");';
    expect(await ruleIds("src/shell/x.ts", lazyView)).toContain("no-restricted-syntax");
    expect(await ruleIds("src/shell/views.ts", lazyView)).toEqual([]);
  });

  it("allows a view its own modules and shell/", async () => {
    const code = 'import { a } from "./api";\nimport { b } from "../shell/format";\nexport const c = [a, b];';
    expect(await ruleIds("src/duplicates/x.ts", code)).toEqual([]);
  });
});

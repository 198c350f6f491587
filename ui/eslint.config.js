import js from "@eslint/js";
import tseslint from "typescript-eslint";
import reactHooks from "eslint-plugin-react-hooks";
import globals from "globals";
import { readdirSync } from "node:fs";

// Borders between the page's folders: a view (and the panel) imports only itself and shell/;
// shell/ never imports a view, except the two places that register them, and those only lazily.
const VIEWS = readdirSync(new URL("./src", import.meta.url), { withFileTypes: true })
  .filter((d) => d.isDirectory() && d.name !== "shell")
  .map((d) => d.name);
const REGISTRIES = ["src/shell/views.ts", "src/shell/PanelPage.tsx"];
const viewImports = (views) => ({
  patterns: [
    {
      group: views.flatMap((v) => [`**/${v}`, `**/${v}/**`]),
      message: "A view's modules belong to that view: move what is shared into shell/.",
    },
  ],
});
const borders = [
  ...VIEWS.map((view) => ({
    files: [`src/${view}/**/*.{ts,tsx}`],
    rules: { "no-restricted-imports": ["error", viewImports(VIEWS.filter((v) => v !== view))] },
  })),
  {
    files: ["src/shell/**/*.{ts,tsx}"],
    rules: { "no-restricted-imports": ["error", viewImports(VIEWS)] },
  },
  {
    files: ["src/shell/**/*.{ts,tsx}"],
    ignores: REGISTRIES,
    rules: {
      "no-restricted-syntax": [
        "error",
        {
          selector: `ImportExpression[source.value=/^(\\.\\.\\/)+(${VIEWS.join("|")})\\//]`,
          message: "Views are registered in shell/views.ts (and the panel in shell/PanelPage.tsx) only.",
        },
      ],
    },
  },
];

export default tseslint.config(
  { ignores: ["dist", "node_modules", "test-results", "bench/dist"] },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  {
    files: ["src/**/*.{ts,tsx}"],
    languageOptions: { globals: globals.browser },
    plugins: { "react-hooks": reactHooks },
    rules: {
      ...reactHooks.configs.recommended.rules,
    },
  },
  ...borders,
  {
    files: ["e2e/**/*.ts", "scripts/**/*.mjs", "bench/*.{mjs,ts}", "*.config.{ts,js}"],
    languageOptions: { globals: globals.node },
  },
);

import { defineConfig } from "vitest/config";

// Browser flows against a real `vornix --serve`: one file at a time, one browser at a time.
export default defineConfig({
  test: {
    include: ["e2e/**/*.e2e.ts"],
    environment: "node",
    testTimeout: 60_000,
    hookTimeout: 60_000,
    fileParallelism: false,
    pool: "forks",
  },
});

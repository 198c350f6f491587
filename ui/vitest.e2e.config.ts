import { defineConfig } from "vitest/config";

// Browser flows against a real `vornix --serve`. Every file starts its own server on an
// ephemeral port with its own fixture home and browser profile, so files share no state and run
// side by side (VORNIX_E2E_JOBS at a time, 2 by default); the tests inside a file run in order.
const jobs = Number(process.env.VORNIX_E2E_JOBS ?? "2");

export default defineConfig({
  test: {
    include: ["e2e/**/*.e2e.ts"],
    environment: "node",
    testTimeout: 60_000,
    hookTimeout: 60_000,
    // A polled wait watches a real server and browser, which a busy machine slows by seconds;
    // the condition is the same, only the patience longer (1 s by default).
    expect: { poll: { timeout: 10_000 } },
    fileParallelism: true,
    maxWorkers: Number.isFinite(jobs) && jobs > 0 ? jobs : 2,
    pool: "forks",
  },
});

import { describe, expect, it, vi } from "vitest";
import { createIconCache } from "./iconCache";

const flush = () => new Promise((r) => setTimeout(r, 0));

describe("icon cache", () => {
  it("asks once per path however often rows ask", async () => {
    const fetchIcon = vi.fn(async (p: string) => `data:image/png;base64,${p}`);
    const cache = createIconCache(fetchIcon);
    cache.request("/A.app");
    cache.request("/A.app");
    await flush();
    cache.request("/A.app");
    cache.request("/B.app");
    await flush();
    expect(fetchIcon.mock.calls.map((c) => c[0])).toEqual(["/A.app", "/B.app"]);
    expect(cache.peek("/A.app")).toBe("data:image/png;base64,/A.app");
  });

  it("keeps nothing-found after a failure or an empty answer, and does not ask again", async () => {
    const fetchIcon = vi.fn(async (p: string) => {
      if (p === "/bad.app") throw new Error("no");
      return p === "/empty.app" ? "" : null;
    });
    const cache = createIconCache(fetchIcon);
    expect(cache.peek("/bad.app")).toBeUndefined();
    for (const p of ["/bad.app", "/empty.app", "/none.app"]) cache.request(p);
    await flush();
    for (const p of ["/bad.app", "/empty.app", "/none.app"]) {
      expect(cache.peek(p)).toBeNull();
      cache.request(p);
    }
    expect(fetchIcon).toHaveBeenCalledTimes(3);
  });

  it("tells subscribers when an answer arrives, until they leave", async () => {
    const cache = createIconCache(async () => "data:x");
    const seen = vi.fn();
    const leave = cache.subscribe(seen);
    cache.request("/A.app");
    await flush();
    leave();
    cache.request("/B.app");
    await flush();
    expect(seen).toHaveBeenCalledTimes(1);
  });
});

import { describe, expect, it } from "vitest";
import { bannerVisible, downloading, onDownloadEvent, percentOf, type DownloadEvent, type UpdateState } from "./updateState";

const run = (events: DownloadEvent[]): UpdateState => events.reduce(onDownloadEvent, downloading("0.2.0"));

describe("update banner state", () => {
  it("counts chunks against the announced length", () => {
    const s = run([{ event: "Started", data: { contentLength: 1000 } }, { event: "Progress", data: { chunkLength: 333 } }]);
    expect(s).toMatchObject({ kind: "downloading", percent: 33 });
  });
  it("stays at 0% without a length until it finishes", () => {
    const s = run([{ event: "Started", data: { contentLength: null } }, { event: "Progress", data: { chunkLength: 5000 } }]);
    expect(s).toMatchObject({ percent: 0 });
    expect(onDownloadEvent(s, { event: "Finished" })).toEqual({ kind: "ready", version: "0.2.0" });
  });
  it("never shows more than 100%", () => {
    expect(percentOf(1500, 1000)).toBe(100);
    expect(percentOf(10, 0)).toBe(0);
  });
  it("shows the banner only while checking, downloading or ready", () => {
    expect(bannerVisible({ kind: "checking" })).toBe(true);
    expect(bannerVisible({ kind: "uptodate" })).toBe(false);
    expect(bannerVisible({ kind: "error", message: "x" })).toBe(false);
    expect(bannerVisible({ kind: "ready", version: "1" })).toBe(true);
  });
});

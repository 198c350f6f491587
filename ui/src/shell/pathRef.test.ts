import { describe, expect, it } from "vitest";
import { pathRef } from "./pathRef";

describe("pathRef", () => {
  it("is the text when the text is exact, the URI when it is not", () => {
    expect(pathRef({ path: "/home/u/photo.jpg" })).toBe("/home/u/photo.jpg");
    expect(pathRef({ path: "/home/u/photo\uFFFD.jpg", pathUri: "file:///home/u/photo%FF.jpg" })).toBe(
      "file:///home/u/photo%FF.jpg",
    );
  });
});

import { describe, expect, it } from "vitest";
import { failedState, showsStatusBox } from "./actions";

describe("administrator action outcome", () => {
  it.each([
    ["Action annulée.", "cancelled"],
    ["Action annulée. ", "error"], // only the exact text means a cancelled prompt
    ["execution error: -128", "error"],
    ["The maintenance action failed.", "error"],
    ["", "error"],
  ])("%j gives %s", (text, status) => {
    expect(failedState(text).status).toBe(status);
    expect(failedState(text).message).toBe(text);
  });

  it("reads the text of an Error too", () => {
    expect(failedState(new Error("Action annulée.")).status).toBe("cancelled");
  });

  it.each([
    ["idle", false],
    ["running", false],
    ["success", true],
    ["cancelled", true],
    ["error", true],
  ] as const)("a %s card shows a status box: %s", (status, shown) => {
    expect(showsStatusBox({ status, message: "" })).toBe(shown);
  });
});

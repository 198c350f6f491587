import { describe, expect, it } from "vitest";
import { undoTrashText } from "./components/UndoTrash.text";
import { baseName, putBackOutcome } from "./putBack";

const en = undoTrashText.en;
const fr = undoTrashText.fr;
const report = (restored: string[], notRestored: { path: string; reason: string }[] = [], unrecorded?: number) => ({
  restored,
  notRestored,
  restoredBytes: 0,
  ...(unrecorded === undefined ? {} : { unrecorded }),
});
const outside = "Refused: its record places it outside the Trash: /h/Documents/x";

describe("putBackOutcome", () => {
  it.each([
    [report([]), en, "success", "Nothing to put back."],
    [report(["/h/Library/Caches/a", "/h/b.log"]), en, "success", "Put back: a, b.log."],
    [report(["/h/1", "/h/2", "/h/3", "/h/4", "/h/5"]), en, "success", "Put back: 1, 2, 3 and 2 others."],
    [report(["/h/Chrome/Default/History", "/h/Brave/Default/History", "/h/Chrome/Default/Cookies"]), en, "success", "Put back: Chrome/Default/History, Brave/Default/History, Cookies."],
    [report(["/h/1", "/h/2", "/h/3", "/h/4"]), fr, "success", "Remis en place : 1, 2, 3 et 1 autre."],
    [
      report(["/h/a"], [{ path: "/h/b", reason: "something else now lies at its place" }]),
      en,
      "error",
      "Put back: a. Stayed in the Trash: b (something else now lies at its place).",
    ],
    [report([], [{ path: "/h/c/", reason: "it is no longer in the Trash" }]), fr, "error", "Resté dans la Corbeille : c (it is no longer in the Trash)."],
    // A refusal of a tampered record is worded like any refusal, in both languages.
    [report(["/h/a"], [{ path: "/h/b", reason: outside }]), en, "error", `Put back: a. Stayed in the Trash: b (${outside}).`],
    [
      report([], [{ path: "/h/b", reason: outside }]),
      fr,
      "error",
      "Resté dans la Corbeille : b (Refusé : son enregistrement le place hors de la Corbeille: /h/Documents/x).",
    ],
    // Items of a batch too large to record stay in the Trash, and the page says how many.
    [report(["/h/a"], [], 1200), en, "error", "Put back: a. 1200 more items stayed in the Trash: too many to record for putting back."],
    [
      report([], [], 1),
      fr,
      "error",
      "1 autre élément est resté dans la Corbeille : trop d'éléments pour tous les enregistrer en vue d'une remise en place.",
    ],
    [report(["/h/a"], [], 0), en, "success", "Put back: a."],
  ])("%j", (r, words, kind, message) => {
    expect(putBackOutcome(r, words, words === fr ? "fr" : "en")).toEqual({ kind, message });
  });

  it("names the last component", () => {
    expect(baseName("/a/b/")).toBe("b");
    expect(baseName("/")).toBe("/");
  });
});

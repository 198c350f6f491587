import { defineDict, plural } from "../dictionary";

export const undoTrashText = defineDict({
  en: {
    undo: "Undo",
    undoing: "Putting back…",
    putBack: (names: string) => `Put back: ${names}.`,
    stayed: (list: string) => `Stayed in the Trash: ${list}.`,
    nothing: "Nothing to put back.",
    more: (n: number) => `and ${n} ${plural(n, "other", "others")}`,
    failed: (why: string) => `Could not put the items back: ${why}`,
  },
  fr: {
    undo: "Annuler la suppression",
    undoing: "Remise en place…",
    putBack: (names: string) => `Remis en place : ${names}.`,
    stayed: (list: string) => `Resté dans la Corbeille : ${list}.`,
    nothing: "Rien à remettre en place.",
    more: (n: number) => `et ${n} ${plural(n, "autre", "autres")}`,
    failed: (why: string) => `Impossible de remettre les éléments en place : ${why}`,
  },
});

import { defineDict, plural } from "../dictionary";

export const undoTrashText = defineDict({
  en: {
    undo: "Undo",
    undoing: "Putting back…",
    putBack: (names: string) => `Put back: ${names}.`,
    stayed: (list: string) => `Stayed in the Trash: ${list}.`,
    nothing: "Nothing to put back.",
    more: (n: number) => `and ${n} ${plural(n, "other", "others")}`,
    unrecorded: (n: number) =>
      `${n} more ${plural(n, "item", "items")} stayed in the Trash: too many to record for putting back.`,
    failed: (why: string) => `Could not put the items back: ${why}`,
  },
  fr: {
    undo: "Annuler la suppression",
    undoing: "Remise en place…",
    putBack: (names: string) => `Remis en place : ${names}.`,
    stayed: (list: string) => `Resté dans la Corbeille : ${list}.`,
    nothing: "Rien à remettre en place.",
    more: (n: number) => `et ${n} ${plural(n, "autre", "autres")}`,
    unrecorded: (n: number) =>
      `${n} ${plural(n, "autre élément est resté", "autres éléments sont restés")} dans la Corbeille : trop d'éléments pour tous les enregistrer en vue d'une remise en place.`,
    failed: (why: string) => `Impossible de remettre les éléments en place : ${why}`,
  },
});

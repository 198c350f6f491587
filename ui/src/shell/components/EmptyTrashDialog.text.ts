import { defineDict } from "../dictionary";

export const emptyTrashText = defineDict({
  en: {
    title: "Empty the Trash?",
    body1Pre: "Emptying the Trash deletes ",
    body1Strong: "permanently",
    body1Suffix: ".",
    body2Pre: "Unlike cleaning, this action is ",
    body2Strong: "irreversible",
    body2Suffix: " — the files won't be recoverable.",
    cancel: "Cancel",
    action: (size: string) => `Empty ${size}`,
  },
  fr: {
    title: "Vider la corbeille ?",
    body1Pre: "Vider la Corbeille supprime ",
    body1Strong: "définitivement",
    body1Suffix: ".",
    body2Pre: "Contrairement au nettoyage, cette action est ",
    body2Strong: "irréversible",
    body2Suffix: " — les fichiers ne seront pas récupérables.",
    cancel: "Annuler",
    action: (size: string) => `Vider ${size}`,
  },
});

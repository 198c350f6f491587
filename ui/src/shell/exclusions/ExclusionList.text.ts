import { defineDict } from "../dictionary";

export const exclusionListText = defineDict({
  en: {
    add: "Add folder…",
    remove: "Remove",
    empty: "No folders excluded yet.",
    removeNamed: (name: string) => `Remove ${name}`,
  },
  fr: {
    add: "Ajouter un dossier…",
    remove: "Retirer",
    empty: "Aucun dossier exclu pour l'instant.",
    removeNamed: (name: string) => `Retirer ${name}`,
  },
});

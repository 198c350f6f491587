import { defineDict } from "../dictionary";

export const paletteText = defineDict({
  en: { jumpTo: "Jump to…", noMatches: "No matches", commandTitle: "Command palette", current: "current view" },
  fr: { jumpTo: "Aller à…", noMatches: "Aucun résultat", commandTitle: "Palette de commandes", current: "vue actuelle" },
});

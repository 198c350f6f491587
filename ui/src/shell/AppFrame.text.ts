import { defineDict } from "./dictionary";

export const frameText = defineDict({
  en: {
    search: "Search",
    reportBug: "Report a bug",
    theme: "Theme",
    light: "Light",
    dark: "Dark",
    system: "System",
    close: "Close",
    comingTitle: "Not available yet",
    comingDesc: "This part of Vornix arrives in a coming version.",
  },
  fr: {
    search: "Rechercher",
    reportBug: "Signaler un bug",
    theme: "Thème",
    light: "Clair",
    dark: "Sombre",
    system: "Système",
    close: "Fermer",
    comingTitle: "Pas encore disponible",
    comingDesc: "Cette partie de Vornix arrive dans une prochaine version.",
  },
});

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
  },
  fr: {
    search: "Rechercher",
    reportBug: "Signaler un bug",
    theme: "Thème",
    light: "Clair",
    dark: "Sombre",
    system: "Système",
    close: "Fermer",
  },
});

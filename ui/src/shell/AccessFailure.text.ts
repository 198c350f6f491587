import { defineDict } from "./dictionary";

export const accessFailureText = defineDict({
  en: {
    openFda: "Open Full Disk Access",
    retry: "Try again",
  },
  fr: {
    openFda: "Ouvrir l'Accès complet au disque",
    retry: "Réessayer",
  },
});

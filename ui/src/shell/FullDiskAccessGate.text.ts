import { defineDict } from "./dictionary";

export const gateText = defineDict({
  en: {
    title: "Grant Full Disk Access",
    body: "Vornix scans your Mac to find what's safe to clean. macOS requires Full Disk Access for that — grant it once and you won't be asked again.",
    steps: [
      "Click the button below to open the setting",
      "Turn on the switch next to Vornix",
      "Come back — Vornix detects it and continues on its own",
    ],
    cta: "Open Full Disk Access settings",
    skip: "Continue without it for now",
    reassure: "Your files never leave your Mac. Nothing is deleted without you.",
  },
  fr: {
    title: "Accès complet au disque",
    body: "Vornix analyse votre Mac pour trouver ce qu'on peut nettoyer sans risque. macOS exige l'Accès complet au disque — accordez-le une fois et on ne vous le redemandera plus.",
    steps: [
      "Cliquez sur le bouton ci-dessous pour ouvrir le réglage",
      "Activez l'interrupteur à côté de Vornix",
      "Revenez — Vornix le détecte et continue tout seul",
    ],
    cta: "Ouvrir le réglage Accès complet au disque",
    skip: "Continuer sans, pour l'instant",
    reassure: "Vos fichiers ne quittent jamais votre Mac. Rien n'est supprimé sans vous.",
  },
});

import { defineLinuxText } from "./platform";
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

/** On Linux no pane grants access: the gate only says what could not be read. */
export const gateLinuxText = defineLinuxText(gateText, {
  en: {
    title: "Some folders could not be read",
    body: "Vornix reads your home folder to find what's safe to clean. Some of it could not be read with your rights.",
    steps: ["Check who owns your home folder's contents", "Come back — Vornix continues on its own"],
    cta: "Open settings",
    reassure: "Your files never leave this computer. Nothing is deleted without you.",
  },
  fr: {
    title: "Certains dossiers n'ont pas pu être lus",
    body: "Vornix lit votre dossier personnel pour trouver ce qu'on peut nettoyer sans risque. Une partie n'a pas pu être lue avec vos droits.",
    steps: ["Vérifiez à qui appartient le contenu de votre dossier personnel", "Revenez — Vornix continue tout seul"],
    cta: "Ouvrir les paramètres",
    reassure: "Vos fichiers ne quittent jamais cet ordinateur. Rien n'est supprimé sans vous.",
  },
});

import { defineDict } from "../shell/dictionary";

export const startupText = defineDict({
  en: {
    eyebrow: "Performance",
    title: "Startup",
    reversibleNote:
      "Launch agents are reversible — disabling moves the file to a Vornix quarantine folder; toggle back on to restore. Login items are removed (re-add them in System Settings › General › Login Items).",
    removeBtn: "Remove",
    reversibleFooter: "changes are reversible — Vornix keeps the original plist",
    loginNote:
      "Login items need the Automation permission (allow Vornix to control System Events). If few appear, grant it in System Settings › Privacy & Security › Automation.",
    loginRelabel: "Re-enabling a login item may need you to re-add it in System Settings › General › Login Items.",
    loginItems: "Login items",
    launchAgents: "Launch agents",
    emptyTitle: "No startup items",
    emptyDesc:
      "Nothing is set to launch at login — or macOS hasn't granted the Automation permission needed to read login items yet.",
    loadFailedTitle: "Couldn't read startup items",
    retry: "Try again",
    sectionEmpty: "None found.",
    enabled: "On",
    disabled: "Off",
    kindLogin: "Opens at login",
    kindAgent: "Background agent",
    loadFailedDesc: (message: string) =>
      "Vornix couldn't list what launches at login. Listing login items needs the Automation permission — open System Settings › Privacy & Security › Automation and allow Vornix to control System Events, then try again." +
      (message ? `\n\nDetail: ${message}` : ""),
    toggleOn: (name: string) => `Enable ${name}`,
    toggleOff: (name: string) => `Disable ${name}`,
    removeLabel: (name: string) => `Remove ${name}`,
    busy: "Working…",
  },
  fr: {
    eyebrow: "Performance",
    title: "Démarrage",
    reversibleNote:
      "Les agents de lancement sont réversibles — la désactivation déplace le fichier vers une quarantaine Vornix ; réactivez pour restaurer. Les éléments d'ouverture sont retirés (rajoutez-les dans Réglages Système › Général › Ouverture).",
    removeBtn: "Retirer",
    reversibleFooter: "les changements sont réversibles — Vornix conserve le plist original",
    loginNote:
      "Les éléments d'ouverture nécessitent l'autorisation d'Automatisation (autoriser Vornix à contrôler « Événements Système »). Si peu apparaissent, accordez-la dans Réglages Système › Confidentialité et sécurité › Automatisation.",
    loginRelabel:
      "Réactiver un élément d'ouverture peut nécessiter de le rajouter dans Réglages Système › Général › Ouverture.",
    loginItems: "Éléments d'ouverture",
    launchAgents: "Agents de lancement",
    emptyTitle: "Aucun élément de démarrage",
    emptyDesc:
      "Rien n'est configuré pour se lancer à l'ouverture de session — ou macOS n'a pas encore accordé l'autorisation d'Automatisation nécessaire pour lire les éléments d'ouverture.",
    loadFailedTitle: "Lecture impossible",
    retry: "Réessayer",
    sectionEmpty: "Aucun élément.",
    enabled: "Activé",
    disabled: "Désactivé",
    kindLogin: "S'ouvre à la connexion",
    kindAgent: "Agent en arrière-plan",
    loadFailedDesc: (message: string) =>
      "Vornix n'a pas pu lister ce qui se lance à l'ouverture de session. Lister les éléments d'ouverture nécessite l'autorisation d'Automatisation — ouvrez Réglages Système › Confidentialité et sécurité › Automatisation et autorisez Vornix à contrôler « Événements Système », puis réessayez." +
      (message ? `\n\nDétail : ${message}` : ""),
    toggleOn: (name: string) => `Activer ${name}`,
    toggleOff: (name: string) => `Désactiver ${name}`,
    removeLabel: (name: string) => `Retirer ${name}`,
    busy: "En cours…",
  },
});

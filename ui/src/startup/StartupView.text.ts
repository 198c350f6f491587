import { defineDict } from "../shell/dictionary";
import { defineLinuxText } from "../shell/platform";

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
    trashBtn: "Move to Trash",
    trashLabel: (name: string) => `Move ${name} to the Trash`,
    trashed: (name: string) => `${name} moved to the Trash — restorable at any time.`,
    trashFailed: (message: string) => `Couldn't move it to the Trash: ${message}`,
    onlyIn: (desktops: string) => `Only in ${desktops}`,
    notIn: (desktops: string) => `Not in ${desktops}`,
    flatpakApp: (id: string) => `Added by the Flatpak app ${id}`,
    systemEntry: "system",
    noUserManager: (name: string) =>
      `No systemd user manager runs in this session, so ${name} can't be switched from here. It starts as its files say.`,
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
    trashBtn: "Mettre à la Corbeille",
    trashLabel: (name: string) => `Mettre ${name} à la Corbeille`,
    trashed: (name: string) => `${name} déplacé vers la Corbeille — restaurable à tout moment.`,
    trashFailed: (message: string) => `Impossible de le mettre à la Corbeille : ${message}`,
    onlyIn: (desktops: string) => `Seulement dans ${desktops}`,
    notIn: (desktops: string) => `Sauf dans ${desktops}`,
    flatpakApp: (id: string) => `Ajouté par l'app Flatpak ${id}`,
    systemEntry: "système",
    noUserManager: (name: string) =>
      `Aucun gestionnaire systemd utilisateur ne tourne dans cette session : ${name} ne peut pas être basculé d'ici. Il démarre comme ses fichiers l'indiquent.`,
  },
});

/** The Linux profile's wording: autostart entries and systemd user services. */
export const startupLinuxText = defineLinuxText(startupText, {
  en: {
    reversibleNote:
      "Everything here switches both ways. Switching an entry off adds “Hidden=true” to your own copy in ~/.config/autostart — a system entry is never changed — and switching it on takes that out again. Services are enabled and disabled with systemctl.",
    reversibleFooter: "changes are reversible — Vornix only writes your own copies",
    loginNote: "Entries come from ~/.config/autostart and /etc/xdg/autostart; services from ~/.config/systemd/user.",
    loginItems: "Login items",
    launchAgents: "Background services",
    emptyDesc: "Nothing is set to start when you log in.",
    loadFailedDesc: (message: string) =>
      "Vornix couldn't list what starts when you log in. Check that you may read your home folder, then try again." +
      (message ? `\n\nDetail: ${message}` : ""),
    kindAgent: "User service",
  },
  fr: {
    reversibleNote:
      "Tout ici se bascule dans les deux sens. Désactiver une entrée ajoute « Hidden=true » à votre propre copie dans ~/.config/autostart — une entrée système n'est jamais modifiée — et la réactiver le retire. Les services sont activés et désactivés avec systemctl.",
    reversibleFooter: "les changements sont réversibles — Vornix n'écrit que vos propres copies",
    loginNote:
      "Les entrées viennent de ~/.config/autostart et /etc/xdg/autostart ; les services de ~/.config/systemd/user.",
    loginItems: "Éléments d'ouverture",
    launchAgents: "Services d'arrière-plan",
    emptyDesc: "Rien n'est configuré pour démarrer à l'ouverture de session.",
    loadFailedDesc: (message: string) =>
      "Vornix n'a pas pu lister ce qui démarre à l'ouverture de session. Vérifiez que vous pouvez lire votre dossier personnel, puis réessayez." +
      (message ? `\n\nDétail : ${message}` : ""),
    kindAgent: "Service utilisateur",
  },
});

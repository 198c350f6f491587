import { defineLinuxText } from "../shell/platform";
import { defineDict, plural } from "../shell/dictionary";

type CategoryText = { label: string; description: string };

export const smartScanText = defineDict({
  en: {
    headerEyebrow: "Clean",
    headerTitle: "Smart Clean",
    scanningBtn: "Scanning…",
    runScanBtn: "Run scan",
    rescanBtn: "Scan again",
    idleTitle: "Scan your Mac",
    idleDesc:
      "Caches, logs, app leftovers and trash — measured by category. Nothing is deleted during the scan: you choose, then everything goes to the Trash, recoverable.",
    scanningLabel: "Scanning…",
    preparing: "preparing…",
    errorTitle: "Scan failed",
    retry: "Retry",
    nothingTitle: "Nothing to clean",
    nothingDesc: "Your Mac is already clean — no recoverable cache, log or leftover right now. Check back later.",
    trashEmptied: "Trash emptied.",
    resultKicker: "SELECTED FOR CLEANUP",
    resultSubIdle: "all safe to remove · click a block to explore it, tick the box to include",
    resultSubCleaned: "moved to the Trash — restore anytime, nothing was permanently deleted",
    movedCta: "Moved to Trash ✓",
    inTrashLabel: "In Trash",
    trashHintLong: "awaiting permanent deletion — your call, never auto-selected",
    emptyTrashCta: "Empty Trash…",
    trashEmptiedBtn: "Emptied ✓",
    trashEmptyWord: "Empty",
    detailFootNote: "sorted by size — the checkbox on the block controls what gets cleaned",
    treemapFootNote: "block area = space on disk · everything goes to the Trash first — restore anytime",
    confirmCleanTitle: "Move to the Trash?",
    confirmCleanBody2Pre: "Nothing is permanently deleted: everything stays ",
    confirmCleanBody2Strong: "recoverable from the Trash",
    confirmCleanBody2Suffix: ".",
    cancel: "Cancel",
    fdaStrong: "Full Disk Access not granted.",
    fdaRest:
      " Some protected areas (Trash…) may appear empty or under-counted. System Settings › Privacy & Security › Full Disk Access → enable Vornix (or your terminal in development), then run the scan again.",
    catTrashDenied: "Full Disk Access required to read the Trash.",
    panelEmpty: "No detailed items for this category.",
    cleanBtnAmount: (size: string) => `Clean ${size}`,
    errorDesc: (message: string) =>
      "The scan needs Full Disk Access to read ~/Library. Open System Settings › Privacy & Security › Full Disk Access, then add Vornix (or your terminal in development) and try again. " +
      (message ? `\n\nDetails: ${message}` : ""),
    noticeMoved: (size: string) => `${size} moved to the Trash — recoverable at any time.`,
    opErrClean: (message: string) => `Deletion failed: ${message}`,
    opErrEmpty: (message: string) => `Couldn't empty the Trash: ${message}`,
    topMostly: (name: string, size: string) => `mostly ${name} — ${size}`,
    topBiggest: (name: string, size: string) => `biggest: ${name} — ${size}`,
    stripHint: (description: string) => `too small to plot — ${description}`,
    confirmCleanLabel: (size: string) => `Move ${size}`,
    confirmCleanBody1: (count: string, n: number, categories: string, c: number) =>
      ` will be moved to the Trash — ${count} ${plural(n, "item", "items")} across ${categories} ${plural(c, "category", "categories")}.`,
    panelCount: (count: string, n: number, size: string) => `${count} ${plural(n, "item", "items")} · ${size}`,
    categories: {
      "system-caches": { label: "System caches", description: "macOS rebuilds them as needed" },
      "browser-caches": { label: "Browser caches", description: "Rebuilt next time you browse" },
      "dev-files": { label: "Developer files", description: "Tool & project caches" },
      "xcode-large": { label: "Large Xcode content", description: "Old simulators & archives — your call" },
      "ios-backups": { label: "iPhone / iPad backups", description: "Remove only ones you no longer need" },
      "app-leftovers": {
        label: "Leftovers from removed apps",
        description: "Settings of apps no longer installed — verify first",
      },
      installers: { label: "Unused installers", description: ".dmg / .pkg / .iso files left in Downloads" },
      "old-logs": { label: "Old logs", description: "Diagnostic logs safe to clear" },
      "old-downloads": { label: "Old downloads", description: "Untouched for over 90 days" },
      trash: { label: "Trash", description: "Awaiting permanent deletion" },
    } as Record<string, CategoryText>,
  },
  fr: {
    headerEyebrow: "Ranger",
    headerTitle: "Nettoyage intelligent",
    scanningBtn: "Analyse…",
    runScanBtn: "Lancer le scan",
    rescanBtn: "Relancer",
    idleTitle: "Analyser votre Mac",
    idleDesc:
      "Caches, journaux, résidus d'applications et corbeille — chiffrés par catégorie. Rien n'est supprimé pendant l'analyse : vous choisissez, puis tout part à la Corbeille, restaurable.",
    scanningLabel: "Analyse en cours…",
    preparing: "préparation…",
    errorTitle: "Analyse impossible",
    retry: "Réessayer",
    nothingTitle: "Rien à nettoyer",
    nothingDesc:
      "Votre Mac est déjà net — aucun cache, journal ou résidu récupérable pour l'instant. Repassez plus tard.",
    trashEmptied: "Corbeille vidée.",
    resultKicker: "SÉLECTIONNÉ À NETTOYER",
    resultSubIdle: "sans risque · cliquez un bloc pour l'explorer, cochez la case pour l'inclure",
    resultSubCleaned: "déplacé vers la Corbeille — restaurable à tout moment, rien n'a été supprimé définitivement",
    movedCta: "Déplacé vers la Corbeille ✓",
    inTrashLabel: "Dans la Corbeille",
    trashHintLong: "en attente de suppression définitive — à vous de décider, jamais présélectionné",
    emptyTrashCta: "Vider la corbeille…",
    trashEmptiedBtn: "Vidée ✓",
    trashEmptyWord: "Vide",
    detailFootNote: "trié par taille — la case sur le bloc contrôle ce qui est nettoyé",
    treemapFootNote: "surface = espace disque · tout part d'abord à la Corbeille — restaurable à tout moment",
    confirmCleanTitle: "Déplacer vers la Corbeille ?",
    confirmCleanBody2Pre: "Rien n'est supprimé définitivement : tout reste ",
    confirmCleanBody2Strong: "restaurable depuis la Corbeille",
    confirmCleanBody2Suffix: ".",
    cancel: "Annuler",
    fdaStrong: "Accès complet au disque non accordé.",
    fdaRest:
      " Certaines zones protégées (Corbeille…) peuvent apparaître vides ou sous-comptées. Réglages Système › Confidentialité et sécurité › Accès complet au disque → activez Vornix (ou votre terminal en développement), puis relancez l'analyse.",
    catTrashDenied: "Accès complet au disque requis pour lire la Corbeille.",
    panelEmpty: "Aucun élément détaillé pour cette catégorie.",
    cleanBtnAmount: (size: string) => `Nettoyer ${size}`,
    errorDesc: (message: string) =>
      "Le scan requiert l'Accès complet au disque pour lire ~/Library. Ouvrez Réglages Système › Confidentialité et sécurité › Accès complet au disque, puis ajoutez Vornix (ou votre terminal en développement) et relancez. " +
      (message ? `\n\nDétail : ${message}` : ""),
    noticeMoved: (size: string) => `${size} déplacé vers la Corbeille — restaurable à tout moment.`,
    opErrClean: (message: string) => `La suppression a échoué : ${message}`,
    opErrEmpty: (message: string) => `Impossible de vider la Corbeille : ${message}`,
    topMostly: (name: string, size: string) => `surtout ${name} — ${size}`,
    topBiggest: (name: string, size: string) => `le plus gros : ${name} — ${size}`,
    stripHint: (description: string) => `trop petit pour la carte — ${description}`,
    confirmCleanLabel: (size: string) => `Déplacer ${size}`,
    confirmCleanBody1: (count: string, n: number, categories: string, c: number) =>
      ` seront déplacés vers la Corbeille — ${count} ${plural(n, "élément", "éléments")} dans ${categories} ${plural(c, "catégorie", "catégories")}.`,
    panelCount: (count: string, n: number, size: string) => `${count} ${plural(n, "élément", "éléments")} · ${size}`,
    categories: {
      "system-caches": { label: "Caches système", description: "macOS les reconstruit au besoin" },
      "browser-caches": { label: "Caches navigateurs", description: "Reconstruits à la prochaine navigation" },
      "dev-files": { label: "Fichiers de développement", description: "Caches d'outils et de projets" },
      "xcode-large": {
        label: "Contenus Xcode volumineux",
        description: "Anciens simulateurs et archives — à vous de choisir",
      },
      "ios-backups": {
        label: "Sauvegardes iPhone / iPad",
        description: "Supprimez seulement celles dont vous n'avez plus besoin",
      },
      "app-leftovers": {
        label: "Résidus d'apps désinstallées",
        description: "Réglages d'apps qui ne sont plus installées — vérifiez avant",
      },
      installers: {
        label: "Installeurs inutilisés",
        description: "Fichiers .dmg / .pkg / .iso restés dans Téléchargements",
      },
      "old-logs": { label: "Anciens journaux", description: "Journaux de diagnostic sans risque" },
      "old-downloads": { label: "Anciens téléchargements", description: "Intacts depuis plus de 90 jours" },
      trash: { label: "Corbeille", description: "En attente de suppression définitive" },
    },
  },
});

/** The Linux profile's wording: this computer, the desktop's places, no macOS pane. */
export const smartScanLinuxText = defineLinuxText(smartScanText, {
  en: {
    idleTitle: "Scan this computer",
    nothingDesc: "This computer is already clean — no recoverable cache, log or leftover right now. Check back later.",
    fdaStrong: "Some places could not be read.",
    fdaRest: " The Trash may appear empty or under-counted. Check who owns your Trash folder, then run the scan again.",
    catTrashDenied: "The Trash could not be read.",
    errorDesc: (message: string) =>
      "The scan could not read your home folder. Check that you may read it, then try again. " +
      (message ? `\n\nDetails: ${message}` : ""),
    categories: {
      "system-caches": { label: "System caches", description: "Applications rebuild them as needed" },
      "browser-caches": { label: "Browser caches", description: "Rebuilt next time you browse" },
      "dev-files": { label: "Developer files", description: "Tool & project caches" },
      "xcode-large": { label: "Large Xcode content", description: "Old simulators & archives — your call" },
      "ios-backups": { label: "iPhone / iPad backups", description: "Remove only ones you no longer need" },
      "app-leftovers": {
        label: "Leftovers from removed apps",
        description: "Data of apps no longer installed — verify first",
      },
      installers: { label: "Unused installers", description: ".deb / .rpm / .AppImage / .iso files left in Downloads" },
      "old-logs": { label: "Old logs", description: "Rotated and replaced logs" },
      "old-downloads": { label: "Old downloads", description: "Untouched for over 90 days" },
      trash: { label: "Trash", description: "Awaiting permanent deletion" },
    },
  },
  fr: {
    idleTitle: "Analyser cet ordinateur",
    nothingDesc:
      "Cet ordinateur est déjà net — aucun cache, journal ou résidu récupérable pour l'instant. Repassez plus tard.",
    fdaStrong: "Certains emplacements n'ont pas pu être lus.",
    fdaRest:
      " La Corbeille peut apparaître vide ou sous-comptée. Vérifiez à qui appartient votre dossier Corbeille, puis relancez l'analyse.",
    catTrashDenied: "La Corbeille n'a pas pu être lue.",
    errorDesc: (message: string) =>
      "Le scan n'a pas pu lire votre dossier personnel. Vérifiez que vous pouvez le lire, puis relancez. " +
      (message ? `\n\nDétail : ${message}` : ""),
    categories: {
      "system-caches": { label: "Caches système", description: "Les applications les reconstruisent au besoin" },
      "browser-caches": { label: "Caches navigateurs", description: "Reconstruits à la prochaine navigation" },
      "dev-files": { label: "Fichiers de développement", description: "Caches d'outils et de projets" },
      "xcode-large": {
        label: "Contenus Xcode volumineux",
        description: "Anciens simulateurs et archives — à vous de choisir",
      },
      "ios-backups": {
        label: "Sauvegardes iPhone / iPad",
        description: "Supprimez seulement celles dont vous n'avez plus besoin",
      },
      "app-leftovers": {
        label: "Résidus d'apps désinstallées",
        description: "Données d'apps qui ne sont plus installées — vérifiez avant",
      },
      installers: {
        label: "Installeurs inutilisés",
        description: "Fichiers .deb / .rpm / .AppImage / .iso restés dans Téléchargements",
      },
      "old-logs": { label: "Anciens journaux", description: "Journaux archivés ou remplacés" },
      "old-downloads": { label: "Anciens téléchargements", description: "Intacts depuis plus de 90 jours" },
      trash: { label: "Corbeille", description: "En attente de suppression définitive" },
    },
  },
});

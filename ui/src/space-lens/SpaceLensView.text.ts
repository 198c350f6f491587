import { defineLinuxText } from "../shell/platform";
import { defineDict, plural } from "../shell/dictionary";

export const spaceLensText = defineDict({
  en: {
    eyebrow: "Space",
    title: "Disk map",
    total: "TOTAL ",
    cancel: "Cancel",
    rescan: "Re-scan",
    scan: "Scan",
    idleTitle: "Map your disk",
    idleDesc:
      "A treemap of your home folder, sized by the real weight of each folder. Drill down deep, reveal in Finder, or send to the Trash. Display threshold: 50 MB.",
    scanningTitle: "Mapping in progress…",
    preparing: "preparing…",
    scanningNote: "Recursive analysis of your home folder. Click “Cancel” to stop it at any time.",
    errorTitle: "Scan failed",
    tagline: "Home folder · every block is measured, nothing is guessed",
    homeFolder: "Home folder",
    emptyTitle: "Nothing ≥ 50 MB here",
    emptyBody:
      "This folder contains no item above the display threshold. Go up one level via the breadcrumb.",
    doubleClickToOpen: "Double-click to open",
    thresholdNote:
      "Display threshold: 50 MB — smaller items are grouped off the map. Everything deleted goes to the macOS Trash, restorable.",
    close: "Close",
    open: "Open",
    revealInFinder: "Reveal in Finder",
    trash: "Trash",
    selectHint: "Click a cell to select it · double-click a folder to open it",
    confirmTitle: "Move to the Trash?",
    willBeMoved: "will be moved to the Trash.",
    nothingDeleted: "Nothing is permanently deleted: the file stays",
    restorable: "restorable from the Trash",
    outOfScopeNote: ". If the path is outside the safe scope, Vornix will refuse and tell you.",
    mapLabel: "Disk map of the current folder",
    breadcrumbLabel: "Folder path",
    errorDesc: (message: string) =>
      "Mapping requires Full Disk Access to walk your home folder. Open System Settings › Privacy & Security › Full Disk Access, then add Vornix (or your terminal in development) and rescan. " +
      (message ? `\n\nDetail: ${message}` : ""),
    itemCount: (count: number) => plural(count, "item", "items"),
    trashedNotice: (size: string) => `${size} moved to the Trash — restorable at any time.`,
    revealFailed: (message: string) => `Unable to open Finder: ${message}`,
    exploreFailed: (message: string) => `Unable to explore: ${message}`,
    outOfScope: (name: string) =>
      `“${name}” is outside Vornix's safe deletion scope — use “Reveal in Finder” to delete it yourself.`,
    moveLabel: (size: string) => `Move ${size}`,
  },
  fr: {
    eyebrow: "Espace",
    title: "Carte du disque",
    total: "TOTAL ",
    cancel: "Annuler",
    rescan: "Ré-analyser",
    scan: "Analyser",
    idleTitle: "Cartographier votre disque",
    idleDesc:
      "Une treemap de votre dossier personnel, dimensionnée par le poids réel de chaque dossier. Explorez en profondeur, révélez dans le Finder, ou envoyez à la Corbeille. Seuil d'affichage : 50 Mo.",
    scanningTitle: "Cartographie en cours…",
    preparing: "préparation…",
    scanningNote:
      "Analyse récursive de votre dossier personnel. Cliquez « Annuler » pour l'interrompre à tout moment.",
    errorTitle: "Analyse impossible",
    tagline: "Dossier personnel · chaque bloc est mesuré, rien n'est deviné",
    homeFolder: "Dossier personnel",
    emptyTitle: "Rien ≥ 50 Mo ici",
    emptyBody:
      "Ce dossier ne contient aucun élément dépassant le seuil d'affichage. Remontez d'un cran via le fil d'Ariane.",
    doubleClickToOpen: "Double-cliquez pour ouvrir",
    thresholdNote:
      "Seuil d'affichage : 50 Mo — les éléments plus petits sont regroupés hors de la carte. Tout ce qui est supprimé part à la Corbeille macOS, restaurable.",
    close: "Fermer",
    open: "Ouvrir",
    revealInFinder: "Révéler dans le Finder",
    trash: "Corbeille",
    selectHint: "Cliquez une cellule pour la sélectionner · double-cliquez un dossier pour l'ouvrir",
    confirmTitle: "Déplacer vers la Corbeille ?",
    willBeMoved: "sera déplacé vers la Corbeille.",
    nothingDeleted: "Rien n'est supprimé définitivement : le fichier reste",
    restorable: "restaurable depuis la Corbeille",
    outOfScopeNote: ". Si le chemin est hors du périmètre sécurisé, Vornix refusera et vous l'indiquera.",
    mapLabel: "Carte du disque du dossier courant",
    breadcrumbLabel: "Chemin du dossier",
    errorDesc: (message: string) =>
      "La cartographie requiert l'Accès complet au disque pour parcourir votre dossier personnel. Ouvrez Réglages Système › Confidentialité et sécurité › Accès complet au disque, puis ajoutez Vornix (ou votre terminal en développement) et relancez. " +
      (message ? `\n\nDétail : ${message}` : ""),
    itemCount: (count: number) => plural(count, "élément", "éléments"),
    trashedNotice: (size: string) => `${size} déplacé vers la Corbeille — restaurable à tout moment.`,
    revealFailed: (message: string) => `Ouverture du Finder impossible : ${message}`,
    exploreFailed: (message: string) => `Exploration impossible : ${message}`,
    outOfScope: (name: string) =>
      `« ${name} » est hors du périmètre de suppression sécurisée de Vornix — utilisez « Révéler dans le Finder » pour le supprimer vous-même.`,
    moveLabel: (size: string) => `Déplacer ${size}`,
  },
});

export const spaceLensLinuxText = defineLinuxText(spaceLensText, {
  en: {
    idleDesc:
      "A treemap of your home folder, sized by the real weight of each folder. Drill down deep, show it in the file manager, or send to the Trash. Display threshold: 50 MB.",
    thresholdNote:
      "Display threshold: 50 MB — smaller items are grouped off the map. Everything deleted goes to the Trash, restorable.",
    revealInFinder: "Show in file manager",
    errorDesc: (message: string) =>
      "Mapping could not read your home folder. Check that you may read it, then rescan. " +
      (message ? `\n\nDetail: ${message}` : ""),
    revealFailed: (message: string) => `Unable to open the file manager: ${message}`,
    outOfScope: (name: string) =>
      `“${name}” is outside Vornix's safe deletion scope — use “Show in file manager” to delete it yourself.`,
  },
  fr: {
    idleDesc:
      "Une treemap de votre dossier personnel, dimensionnée par le poids réel de chaque dossier. Explorez en profondeur, affichez dans le gestionnaire de fichiers, ou envoyez à la Corbeille. Seuil d'affichage : 50 Mo.",
    thresholdNote:
      "Seuil d'affichage : 50 Mo — les éléments plus petits sont regroupés hors de la carte. Tout ce qui est supprimé part à la Corbeille, restaurable.",
    revealInFinder: "Afficher dans le gestionnaire de fichiers",
    errorDesc: (message: string) =>
      "La cartographie n'a pas pu lire votre dossier personnel. Vérifiez que vous pouvez le lire, puis relancez. " +
      (message ? `\n\nDétail : ${message}` : ""),
    revealFailed: (message: string) => `Ouverture du gestionnaire de fichiers impossible : ${message}`,
    outOfScope: (name: string) =>
      `« ${name} » est hors du périmètre de suppression sécurisée de Vornix — utilisez « Afficher dans le gestionnaire de fichiers » pour le supprimer vous-même.`,
  },
});

import { defineLinuxText } from "../shell/platform";
import { defineDict, plural } from "../shell/dictionary";

export const duplicatesText = defineDict({
  en: {
    headerEyebrow: "Cleanup",
    headerTitle: "Duplicates",
    scanBtn: "Scan",
    scanningBtn: "Scanning…",
    idleTitle: "Find duplicate files",
    idleDesc:
      "Scans your Documents, Desktop, Downloads, Movies, Music and Pictures for identical files ≥ 1 MB. Nothing is deleted during the scan and nothing is pre-selected: you pick which copies to remove, then they go to the Trash, recoverable.",
    excludedTitle: "Folders excluded from the scan",
    scanWalking: "Scanning your files…",
    scanHashing: "Comparing file contents…",
    scanningNote:
      "Comparing file contents can take a moment on a large home folder — leaving one copy of each set untouched.",
    errorTitle: "Scan failed",
    retry: "Retry",
    emptyTitle: "No duplicates found",
    emptyDesc: "No identical files ≥ 1 MB in those folders right now. Nothing to reclaim.",
    keepBadge: "Keep",
    revealInFinder: "Reveal in Finder",
    footerNote:
      "Removed copies go to the macOS Trash — recoverable at any time. One copy of every set is always suggested as “Keep”.",
    dateUnknown: "date unknown",
    confirmTitle: "Move to the Trash?",
    confirmBody2Pre: "Nothing is permanently deleted: everything stays ",
    confirmBody2Strong: "recoverable from the Trash",
    confirmBody2Suffix: ".",
    cancel: "Cancel",
    close: "Close",
    groupsLabel: "Sets of identical files",
    filesScanned: (count: string) => `${count} files scanned`,
    errorDesc: (message: string) =>
      "The scan needs Full Disk Access to read your home folder. Open System Settings › Privacy & Security › Full Disk Access, then add Vornix (or your terminal in development) and try again." +
      (message ? `\n\nDetails: ${message}` : ""),
    resultsHeader: (count: string) => `${count} identical files · content-hashed with BLAKE3`,
    reclaimable: (size: string) => `${size} reclaimable`,
    footerSelected: (size: string) => `${size} selected · never pre-checked for you`,
    moveToTrash: (size: string) => `Move ${size} to Trash`,
    noticeMoved: (size: string) => `${size} moved to the Trash — recoverable at any time.`,
    revealFailed: (message: string) => `Unable to open Finder: ${message}`,
    opErrRemove: (message: string) => `Deletion failed: ${message}`,
    confirmLabel: (size: string) => `Move ${size}`,
    confirmBody1: (size: string, count: number, shown: string) =>
      `${size} across ${shown} ${plural(count, "file", "files")} will be moved to the Trash.`,
    selectCopy: (name: string, folder: string) => `Select ${name} in ${folder}`,
  },
  fr: {
    headerEyebrow: "Nettoyage",
    headerTitle: "Doublons",
    scanBtn: "Analyser",
    scanningBtn: "Analyse…",
    idleTitle: "Trouver les fichiers en double",
    idleDesc:
      "Analyse vos dossiers Documents, Bureau, Téléchargements, Films, Musique et Images à la recherche de fichiers identiques ≥ 1 Mo. Rien n'est supprimé pendant l'analyse et rien n'est présélectionné : vous choisissez les copies à retirer, puis elles partent à la Corbeille, restaurables.",
    excludedTitle: "Dossiers exclus de l'analyse",
    scanWalking: "Analyse de vos fichiers…",
    scanHashing: "Comparaison du contenu…",
    scanningNote:
      "Comparer le contenu des fichiers peut prendre un moment sur un gros dossier personnel — une copie de chaque ensemble est laissée intacte.",
    errorTitle: "Analyse impossible",
    retry: "Réessayer",
    emptyTitle: "Aucun doublon",
    emptyDesc: "Aucun fichier identique ≥ 1 Mo dans ces dossiers pour l'instant. Rien à récupérer.",
    keepBadge: "À garder",
    revealInFinder: "Afficher dans le Finder",
    footerNote:
      "Les copies retirées partent à la Corbeille macOS — restaurables à tout moment. Une copie de chaque ensemble est toujours suggérée « À garder ».",
    dateUnknown: "date inconnue",
    confirmTitle: "Déplacer vers la Corbeille ?",
    confirmBody2Pre: "Rien n'est supprimé définitivement : tout reste ",
    confirmBody2Strong: "restaurable depuis la Corbeille",
    confirmBody2Suffix: ".",
    cancel: "Annuler",
    close: "Fermer",
    groupsLabel: "Ensembles de fichiers identiques",
    filesScanned: (count: string) => `${count} fichiers analysés`,
    errorDesc: (message: string) =>
      "Le scan requiert l'Accès complet au disque pour lire votre dossier personnel. Ouvrez Réglages Système › Confidentialité et sécurité › Accès complet au disque, puis ajoutez Vornix (ou votre terminal en développement) et relancez." +
      (message ? `\n\nDétail : ${message}` : ""),
    resultsHeader: (count: string) => `${count} fichiers identiques · empreinte de contenu BLAKE3`,
    reclaimable: (size: string) => `${size} récupérables`,
    footerSelected: (size: string) => `${size} sélectionné · jamais présélectionné pour vous`,
    moveToTrash: (size: string) => `Déplacer ${size} vers la Corbeille`,
    noticeMoved: (size: string) => `${size} déplacé vers la Corbeille — restaurable à tout moment.`,
    revealFailed: (message: string) => `Ouverture du Finder impossible : ${message}`,
    opErrRemove: (message: string) => `La suppression a échoué : ${message}`,
    confirmLabel: (size: string) => `Déplacer ${size}`,
    confirmBody1: (size: string, count: number, shown: string) =>
      `${size} répartis sur ${shown} ${plural(count, "fichier", "fichiers")} seront déplacés vers la Corbeille.`,
    selectCopy: (name: string, folder: string) => `Sélectionner ${name} dans ${folder}`,
  },
});

export const duplicatesLinuxText = defineLinuxText(duplicatesText, {
  en: {
    idleDesc:
      "Scans your Documents, Desktop, Downloads, Videos, Music and Pictures for identical files ≥ 1 MB. Nothing is deleted during the scan and nothing is pre-selected: you pick which copies to remove, then they go to the Trash, recoverable.",
    revealInFinder: "Show in file manager",
    footerNote:
      "Removed copies go to the Trash — recoverable at any time. One copy of every set is always suggested as “Keep”.",
    errorDesc: (message: string) =>
      "The scan could not read your folders. Check that you may read them, then try again." +
      (message ? `\n\nDetails: ${message}` : ""),
    revealFailed: (message: string) => `Unable to open the file manager: ${message}`,
  },
  fr: {
    idleDesc:
      "Analyse vos dossiers Documents, Bureau, Téléchargements, Vidéos, Musique et Images à la recherche de fichiers identiques ≥ 1 Mo. Rien n'est supprimé pendant l'analyse et rien n'est présélectionné : vous choisissez les copies à retirer, puis elles partent à la Corbeille, restaurables.",
    revealInFinder: "Afficher dans le gestionnaire de fichiers",
    footerNote:
      "Les copies retirées partent à la Corbeille — restaurables à tout moment. Une copie de chaque ensemble est toujours suggérée « À garder ».",
    errorDesc: (message: string) =>
      "Le scan n'a pas pu lire vos dossiers. Vérifiez que vous pouvez les lire, puis relancez." +
      (message ? `\n\nDétail : ${message}` : ""),
    revealFailed: (message: string) => `Ouverture du gestionnaire de fichiers impossible : ${message}`,
  },
});

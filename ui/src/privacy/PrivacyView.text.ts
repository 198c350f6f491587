import { defineLinuxText } from "../shell/platform";
import { defineDict, plural } from "../shell/dictionary";

export const privacyText = defineDict({
  en: {
    eyebrow: "Privacy",
    title: "Privacy",
    selection: "SELECTION",
    clean: "Clean",
    cleaning: "Cleaning…",
    refresh: "Refresh",
    scanFailedTitle: "Scan failed",
    running: "Running",
    desktopTraces: "This computer",
    footerNote: "Arc and Firefox appear here when installed.",
    noBrowsersTitle: "No browser detected",
    noBrowsersDesc: "No supported browser was found on this Mac. Install a browser or check back later.",
    topNote: "Close the relevant browser before cleaning. Everything goes to the Trash — restorable.",
    safariSoon: "Safari: coming soon.",
    bottomNote:
      "Everything cleaned goes to the macOS Trash — restorable at any time. Close the relevant browser before cleaning its data.",
    closeWarnPre: "Close ",
    closeWarnPost: " before cleaning its data.",
    noItems: "No reclaimable data for this browser.",
    itemLabels: { cache: "Cache", history: "History", cookies: "Cookies" } as Record<string, string>,
    confirmTitle: "Move to Trash?",
    cancel: "Cancel",
    confirmMoveMid: " will be moved to the Trash — ",
    confirmKeepPre: "Nothing is permanently deleted: everything stays ",
    confirmKeepStrong: "restorable from the Trash",
    scanFailedDesc: (message: string) =>
      "Reading browsing data requires Full Disk Access. Open System Settings › Privacy & Security › Full Disk Access, add Vornix (or your terminal in development), then try again. " +
      (message ? `\n\nDetail: ${message}` : ""),
    confirmMove: (size: string) => `Move ${size}`,
    items: (count: number) => plural(count, "item", "items"),
    cleanedNotice: (size: string) => `${size} moved to the Trash — restorable at any time.`,
    cleanFailed: (message: string) => `Cleaning failed: ${message}`,
  },
  fr: {
    eyebrow: "Confidentialité",
    title: "Vie privée",
    selection: "SÉLECTION",
    clean: "Nettoyer",
    cleaning: "Nettoyage…",
    refresh: "Rafraîchir",
    scanFailedTitle: "Analyse impossible",
    running: "Ouvert",
    desktopTraces: "Cet ordinateur",
    footerNote: "Arc et Firefox apparaissent ici une fois installés.",
    noBrowsersTitle: "Aucun navigateur détecté",
    noBrowsersDesc:
      "Aucun navigateur pris en charge n'a été trouvé sur ce Mac. Installez un navigateur ou repassez plus tard.",
    topNote: "Fermez le navigateur concerné avant de nettoyer. Tout part à la Corbeille — restaurable.",
    safariSoon: "Safari : bientôt.",
    bottomNote:
      "Tout ce qui est nettoyé part à la Corbeille macOS — restaurable à tout moment. Fermez le navigateur concerné avant de nettoyer ses données.",
    closeWarnPre: "Fermez ",
    closeWarnPost: " avant de nettoyer ses données.",
    noItems: "Aucune donnée récupérable pour ce navigateur.",
    itemLabels: { cache: "Cache", history: "Historique", cookies: "Cookies" },
    confirmTitle: "Déplacer vers la Corbeille ?",
    cancel: "Annuler",
    confirmMoveMid: " seront déplacés vers la Corbeille — ",
    confirmKeepPre: "Rien n'est supprimé définitivement : tout reste ",
    confirmKeepStrong: "restaurable depuis la Corbeille",
    scanFailedDesc: (message: string) =>
      "La lecture des données de navigation requiert l'Accès complet au disque. Ouvrez Réglages Système › Confidentialité et sécurité › Accès complet au disque, ajoutez Vornix (ou votre terminal en développement), puis réessayez. " +
      (message ? `\n\nDétail : ${message}` : ""),
    confirmMove: (size: string) => `Déplacer ${size}`,
    items: (count: number) => plural(count, "élément", "éléments"),
    cleanedNotice: (size: string) => `${size} déplacé vers la Corbeille — restaurable à tout moment.`,
    cleanFailed: (message: string) => `Le nettoyage a échoué : ${message}`,
  },
});

/** The Linux profile's wording, and the desktop's own traces beside the browsers. */
export const privacyLinuxText = defineLinuxText(privacyText, {
  en: {
    footerNote: "Firefox, Chromium and their Flatpak and Snap forms appear here when installed.",
    noBrowsersDesc: "No supported browser was found on this computer. Install a browser or check back later.",
    bottomNote:
      "Everything cleaned goes to the Trash — restorable at any time. Close the relevant browser before cleaning its data.",
    itemLabels: {
      cache: "Cache",
      history: "History",
      cookies: "Cookies",
      recent: "Recently used files",
      thumbnails: "Thumbnails",
    },
    scanFailedDesc: (message: string) =>
      "Browsing data could not be read. Check that you may read your home folder, then try again. " +
      (message ? `\n\nDetail: ${message}` : ""),
  },
  fr: {
    footerNote: "Firefox, Chromium et leurs versions Flatpak et Snap apparaissent ici une fois installés.",
    noBrowsersDesc:
      "Aucun navigateur pris en charge n'a été trouvé sur cet ordinateur. Installez un navigateur ou repassez plus tard.",
    bottomNote:
      "Tout ce qui est nettoyé part à la Corbeille — restaurable à tout moment. Fermez le navigateur concerné avant de nettoyer ses données.",
    itemLabels: {
      cache: "Cache",
      history: "Historique",
      cookies: "Cookies",
      recent: "Fichiers récents",
      thumbnails: "Vignettes",
    },
    scanFailedDesc: (message: string) =>
      "Les données de navigation n'ont pas pu être lues. Vérifiez que vous pouvez lire votre dossier personnel, puis réessayez. " +
      (message ? `\n\nDétail : ${message}` : ""),
  },
});

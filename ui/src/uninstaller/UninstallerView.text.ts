import { defineDict, plural } from "../shell/dictionary";
import { defineLinuxText } from "../shell/platform";

export const uninstallerText = defineDict({
  en: {
    eyebrowDetail: "Uninstall",
    uninstall: "Uninstall",
    total: "TOTAL ",
    backToList: "All applications",
    leftovers: "Leftovers",
    leftoverErrorTitle: "Unable to search for leftovers",
    leftoverErrorBody:
      "Accessing leftovers in ~/Library requires Full Disk Access (System Settings › Privacy & Security). The app will still be moved to the Trash.",
    noLeftovers: "No leftovers detected — only the application will be moved to the Trash.",
    detailNote:
      "The application and the checked leftovers go to the macOS Trash — restorable at any time. Nothing is permanently deleted.",
    confirmTitle: "Uninstall this application?",
    willBeMoved: "will be moved to the Trash —",
    nothingDeleted: "Nothing is permanently deleted: everything stays",
    restorable: "restorable from the Trash",
    eyebrowList: "Applications",
    titleList: "Uninstall",
    listErrorTitle: "Unable to read applications",
    retry: "Try again",
    openFda: "Open Full Disk Access",
    noAppsTitle: "No applications",
    noAppsBody: "No application found in /Applications or ~/Applications.",
    sortSize: "Size",
    sortName: "Name",
    sortLabel: "Sort order",
    listNote:
      "Select an application to view its leftovers and uninstall it — everything goes to the Trash, restorable. System apps are protected.",
    system: "System",
    steamGame: "Steam game",
    byName: "by name",
    cancel: "Cancel",
    selectedCount: (ticked: number, count: number) => `${ticked} / ${count} selected`,
    moveLabel: (size: string) => `Move ${size}`,
    andLeftovers: (count: number) => ` and ${count} ${plural(count, "leftover", "leftovers")}`,
    itemsCount: (count: number) => `(${count} ${plural(count, "item", "items")})`,
    uninstalledNotice: (name: string, size: string) => `${name} uninstalled — ${size} moved to the Trash, restorable.`,
    uninstallFailed: (message: string) => `Uninstall failed: ${message}`,
    appsCount: (count: number) => ` ${plural(count, "app", "apps")} · `,
    listErrorBody: (message: string) =>
      "Inventorying applications and their leftovers requires Full Disk Access. Open System Settings › Privacy & Security › Full Disk Access, add Vornix (or your terminal in development) and try again." +
      (message ? `\n\nDetail: ${message}` : ""),
    listHint: (count: number) =>
      `${count} ${plural(count, "app", "apps")} · sorted by real footprint, leftovers included · pick one to inspect`,
    steamBreakdown: (bundle: string, data: string) => `app ${bundle} · data ${data}`,
    openApp: (name: string) => `Open ${name}`,
    kindDeb: "Debian package",
    kindFlatpakUser: "Flatpak · user",
    kindFlatpakSystem: "Flatpak · system",
    kindSnap: "Snap",
    kindAppImage: "AppImage",
    kindUser: "Your entry",
    kindLocal: "Local install",
  },
  fr: {
    eyebrowDetail: "Désinstaller",
    uninstall: "Désinstaller",
    total: "TOTAL ",
    backToList: "Toutes les applications",
    leftovers: "Résidus",
    leftoverErrorTitle: "Recherche des résidus impossible",
    leftoverErrorBody:
      "L'accès aux résidus dans ~/Library requiert l'Accès complet au disque (Réglages Système › Confidentialité et sécurité). L'app sera tout de même déplacée vers la Corbeille.",
    noLeftovers: "Aucun résidu détecté — seule l'application sera déplacée vers la Corbeille.",
    detailNote:
      "L'application et les résidus cochés partent à la Corbeille macOS — restaurables à tout moment. Rien n'est supprimé définitivement.",
    confirmTitle: "Désinstaller cette application ?",
    willBeMoved: "seront déplacés vers la Corbeille —",
    nothingDeleted: "Rien n'est supprimé définitivement : tout reste",
    restorable: "restaurable depuis la Corbeille",
    eyebrowList: "Applications",
    titleList: "Désinstaller",
    listErrorTitle: "Lecture des applications impossible",
    retry: "Réessayer",
    openFda: "Ouvrir l'Accès complet au disque",
    noAppsTitle: "Aucune application",
    noAppsBody: "Aucune application détectée dans /Applications ou ~/Applications.",
    sortSize: "Taille",
    sortName: "Nom",
    sortLabel: "Ordre de tri",
    listNote:
      "Sélectionnez une application pour voir ses résidus et la désinstaller — tout part à la Corbeille, restaurable. Les apps système sont protégées.",
    system: "Système",
    steamGame: "Jeu Steam",
    byName: "par nom",
    cancel: "Annuler",
    selectedCount: (ticked: number, count: number) =>
      `${ticked} / ${count} ${plural(count, "sélectionné", "sélectionnés")}`,
    moveLabel: (size: string) => `Déplacer ${size}`,
    andLeftovers: (count: number) => ` et ${count} ${plural(count, "résidu", "résidus")}`,
    itemsCount: (count: number) => `(${count} ${plural(count, "élément", "éléments")})`,
    uninstalledNotice: (name: string, size: string) =>
      `${name} désinstallée — ${size} déplacés vers la Corbeille, restaurables.`,
    uninstallFailed: (message: string) => `La désinstallation a échoué : ${message}`,
    appsCount: (count: number) => ` ${plural(count, "app", "apps")} · `,
    listErrorBody: (message: string) =>
      "L'inventaire des applications et de leurs résidus requiert l'Accès complet au disque. Ouvrez Réglages Système › Confidentialité et sécurité › Accès complet au disque, ajoutez Vornix (ou votre terminal en développement) et réessayez." +
      (message ? `\n\nDétail : ${message}` : ""),
    listHint: (count: number) =>
      `${count} ${plural(count, "app", "apps")} · triées par empreinte réelle, résidus inclus · cliquez pour inspecter`,
    steamBreakdown: (bundle: string, data: string) => `app ${bundle} · données ${data}`,
    openApp: (name: string) => `Ouvrir ${name}`,
    kindDeb: "Paquet Debian",
    kindFlatpakUser: "Flatpak · utilisateur",
    kindFlatpakSystem: "Flatpak · système",
    kindSnap: "Snap",
    kindAppImage: "AppImage",
    kindUser: "Votre entrée",
    kindLocal: "Installation locale",
  },
});

/** The Linux profile's wording: desktop entries, packages and the freedesktop Trash. */
export const uninstallerLinuxText = defineLinuxText(uninstallerText, {
  en: {
    leftoverErrorBody:
      "Vornix couldn't read the folders where an application keeps its files (~/.config, ~/.local/share, ~/.cache). The application itself can still be removed.",
    detailNote:
      "The application and the checked leftovers go to the Trash — restorable at any time. Nothing is permanently deleted.",
    noAppsBody:
      "No application found in /usr/share/applications, ~/.local/share/applications, the Flatpak and Snap folders or ~/Applications.",
    listErrorBody: (message: string) =>
      "Vornix couldn't read the application folders (/usr/share/applications, ~/.local/share/applications). Check that you may read them, then try again." +
      (message ? `\n\nDetail: ${message}` : ""),
    listNote:
      "Select an application to view its leftovers and uninstall it. Sizes of packages are the packages' own figures. Applications of Debian packages and of the system Flatpak installation are marked System.",
  },
  fr: {
    leftoverErrorBody:
      "Vornix n'a pas pu lire les dossiers où une application garde ses fichiers (~/.config, ~/.local/share, ~/.cache). L'application elle-même peut tout de même être retirée.",
    detailNote:
      "L'application et les résidus cochés partent à la Corbeille — restaurables à tout moment. Rien n'est supprimé définitivement.",
    noAppsBody:
      "Aucune application détectée dans /usr/share/applications, ~/.local/share/applications, les dossiers Flatpak et Snap ou ~/Applications.",
    listErrorBody: (message: string) =>
      "Vornix n'a pas pu lire les dossiers d'applications (/usr/share/applications, ~/.local/share/applications). Vérifiez que vous pouvez les lire, puis réessayez." +
      (message ? `\n\nDétail : ${message}` : ""),
    listNote:
      "Sélectionnez une application pour voir ses résidus et la désinstaller. La taille d'un paquet est celle qu'il annonce. Les applications des paquets Debian et de l'installation Flatpak du système sont marquées Système.",
  },
});

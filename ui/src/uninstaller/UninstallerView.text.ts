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
    removalTitle: "Removal",
    removalBy: (tool: string) => `Handed to ${tool}`,
    removalAsks:
      "The system asks for an administrator's password first. The application itself is removed by its package system, not moved to the Trash.",
    removalUser: "The application is removed by Flatpak for your account; no password is needed.",
    removalPackages: (count: number) => `${count} ${plural(count, "package goes", "packages go")}:`,
    removalErrorTitle: "Unable to prepare the removal",
    detailNotePackage:
      "The package system removes the application itself; the checked leftovers go to the Trash — restorable at any time.",
    confirmHandedOver: (tool: string) => `will be removed by ${tool}, which asks for your password,`,
    confirmHandedOverUser: (tool: string) => `will be removed by ${tool},`,
    confirmLeftoversToTrash: (count: number) =>
      count > 0 ? ` and ${count} ${plural(count, "leftover goes", "leftovers go")} to the Trash` : " — no leftover goes to the Trash",
    confirmPackageNote: "Only the leftovers stay restorable from the Trash.",
    removeLabel: "Remove",
    removedNotice: (name: string, tool: string, size: string) =>
      `${name} removed by ${tool} — ${size} of leftovers moved to the Trash, restorable.`,
    cancelledNotice: "Uninstall cancelled — the password prompt was dismissed, so nothing was removed.",
    containers: {
      Config: "Settings",
      Data: "Data",
      Cache: "Cache",
      State: "State",
      Flatpak: "Flatpak data",
      Snap: "Snap data",
      Autostart: "Autostart",
      "Menu entry": "Menu entry",
      Icons: "Icons",
    } as Record<string, string>,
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
    removalTitle: "Suppression",
    removalBy: (tool: string) => `Confiée à ${tool}`,
    removalAsks:
      "Le système demande d'abord le mot de passe d'un administrateur. L'application elle-même est supprimée par son gestionnaire de paquets, pas déplacée vers la Corbeille.",
    removalUser: "L'application est supprimée par Flatpak pour votre compte ; aucun mot de passe n'est demandé.",
    removalPackages: (count: number) => `${count} ${plural(count, "paquet part", "paquets partent")} :`,
    removalErrorTitle: "Préparation de la suppression impossible",
    detailNotePackage:
      "Le gestionnaire de paquets supprime l'application elle-même ; les résidus cochés partent à la Corbeille — restaurables à tout moment.",
    confirmHandedOver: (tool: string) => `sera supprimée par ${tool}, qui demande votre mot de passe,`,
    confirmHandedOverUser: (tool: string) => `sera supprimée par ${tool},`,
    confirmLeftoversToTrash: (count: number) =>
      count > 0
        ? ` et ${count} ${plural(count, "résidu part", "résidus partent")} à la Corbeille`
        : " — aucun résidu ne part à la Corbeille",
    confirmPackageNote: "Seuls les résidus restent restaurables depuis la Corbeille.",
    removeLabel: "Supprimer",
    removedNotice: (name: string, tool: string, size: string) =>
      `${name} supprimée par ${tool} — ${size} de résidus déplacés vers la Corbeille, restaurables.`,
    cancelledNotice: "Désinstallation annulée — la demande de mot de passe a été fermée, rien n'a été supprimé.",
    containers: {
      Config: "Réglages",
      Data: "Données",
      Cache: "Cache",
      State: "État",
      Flatpak: "Données Flatpak",
      Snap: "Données Snap",
      Autostart: "Démarrage automatique",
      "Menu entry": "Entrée de menu",
      Icons: "Icônes",
    } as Record<string, string>,
  },
});

/** The Linux profile's wording: XDG folders, the desktop's Trash, no Full Disk Access. */
export const uninstallerLinuxText = defineLinuxText(uninstallerText, {
  en: {
    leftoverErrorBody:
      "Vornix couldn't read your settings and data folders (~/.config, ~/.local/share, ~/.cache). The application can still be uninstalled alone.",
    detailNote:
      "The application and the checked leftovers go to the Trash — restorable at any time. Nothing is permanently deleted.",
    noAppsBody:
      "No application found in /usr/share/applications, ~/.local/share/applications, the Flatpak and Snap folders or ~/Applications.",
    listNote:
      "Select an application to view its leftovers and uninstall it. Sizes of packages are the packages' own figures. Applications of Debian packages and of the system Flatpak installation are marked System.",
    listErrorBody: (message: string) =>
      "Vornix couldn't read the installed applications. Check that you may read your home folder, then try again." +
      (message ? `\n\nDetail: ${message}` : ""),
  },
  fr: {
    leftoverErrorBody:
      "Vornix n'a pas pu lire vos dossiers de réglages et de données (~/.config, ~/.local/share, ~/.cache). L'application peut tout de même être désinstallée seule.",
    detailNote:
      "L'application et les résidus cochés partent à la Corbeille — restaurables à tout moment. Rien n'est supprimé définitivement.",
    noAppsBody:
      "Aucune application détectée dans /usr/share/applications, ~/.local/share/applications, les dossiers Flatpak et Snap ou ~/Applications.",
    listNote:
      "Sélectionnez une application pour voir ses résidus et la désinstaller. La taille d'un paquet est celle qu'il annonce. Les applications des paquets Debian et de l'installation Flatpak du système sont marquées Système.",
    listErrorBody: (message: string) =>
      "Vornix n'a pas pu lire les applications installées. Vérifiez que vous pouvez lire votre dossier personnel, puis réessayez." +
      (message ? `\n\nDétail : ${message}` : ""),
  },
});

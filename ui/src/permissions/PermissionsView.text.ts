import { defineDict } from "../shell/dictionary";
import { defineLinuxText } from "../shell/platform";

export const permissionsText = defineDict({
  en: {
    eyebrow: "Privacy",
    title: "App permissions",
    intro: "Every app that holds a sensitive macOS permission — spot one you granted once and forgot.",
    caveat: "Location and Local Network aren't stored where apps can read them, so they aren't shown here.",
    scanning: "Reading permissions…",
    fdaTitle: "Full Disk Access needed",
    fdaBody: "Reading which apps have permissions requires Full Disk Access for Vornix.",
    fdaBtn: "Open Full Disk Access",
    storeTitle: "The permission store can't be read",
    storeBody:
      "Vornix reads what apps were allowed from the desktop's permission store (xdg-desktop-portal) on your session bus. It didn't answer, so nothing can be listed — that doesn't mean no app holds a permission.",
    storeDetail: "Detail:",
    empty: "No installed app holds a sensitive permission.",
    countOne: "app with sensitive access",
    countMany: "apps with sensitive access",
    searchPlaceholder: "Filter apps or permissions…",
    noMatch: "No app matches your search.",
    orphanTitle: "Leftover entries",
    orphanBody:
      "These apps aren't installed (or macOS can't resolve them), so their access can't be managed — from here or from System Settings. They can't use it unless reinstalled.",
    limited: "limited",
    retry: "Rescan",
    reveal: "Reveal in Settings",
    revoke: "Revoke access",
    revokeAll: "Revoke all",
    revokeTitle: "Revoke this access?",
    revokeConfirm: "Revoke",
    cancel: "Cancel",
    revokeAllTitle: "Revoke all access?",
    revokeBody: (app: string, permission: string) =>
      `${app} will lose ${permission} access. macOS will ask it again next time it needs it — nothing is deleted, and you can always re-allow it.`,
    revoked: (permission: string, app: string) => `Revoked ${permission} for ${app}.`,
    revokedAll: (app: string) => `Revoked all access for ${app}.`,
    revokeAllBody: (app: string, count: number) =>
      `${app} will lose all ${count} of its accesses. macOS will ask again next time it needs them — nothing is deleted.`,
    revokeFallback: (permission: string, app: string) =>
      `Couldn't revoke ${permission} for ${app} from here (macOS can't resolve that app) — I opened the setting, switch it off there.`,
  },
  fr: {
    eyebrow: "Confidentialité",
    title: "Permissions des apps",
    intro: "Chaque app qui détient une permission macOS sensible — repérez-en une accordée puis oubliée.",
    caveat: "La Localisation et le Réseau local ne sont pas stockés de façon lisible, ils n'apparaissent donc pas ici.",
    scanning: "Lecture des permissions…",
    fdaTitle: "Accès complet au disque requis",
    fdaBody: "Lire les permissions des apps nécessite l'Accès complet au disque pour Vornix.",
    fdaBtn: "Ouvrir l'Accès complet au disque",
    storeTitle: "Le magasin des permissions est illisible",
    storeBody:
      "Vornix lit ce que les apps ont obtenu dans le magasin des permissions du bureau (xdg-desktop-portal), sur votre bus de session. Il n'a pas répondu, rien ne peut donc être listé — cela ne veut pas dire qu'aucune app ne détient de permission.",
    storeDetail: "Détail :",
    empty: "Aucune app installée ne détient de permission sensible.",
    countOne: "app avec un accès sensible",
    countMany: "apps avec un accès sensible",
    searchPlaceholder: "Filtrer les apps ou permissions…",
    noMatch: "Aucune app ne correspond à votre recherche.",
    orphanTitle: "Entrées résiduelles",
    orphanBody:
      "Ces apps ne sont pas installées (ou macOS ne les résout pas), leur accès n'est donc pas gérable — ni ici, ni dans les Réglages Système. Elles ne peuvent pas l'utiliser tant qu'elles ne sont pas réinstallées.",
    limited: "limité",
    retry: "Rescanner",
    reveal: "Voir dans les Réglages",
    revoke: "Révoquer l'accès",
    revokeAll: "Tout révoquer",
    revokeTitle: "Révoquer cet accès ?",
    revokeConfirm: "Révoquer",
    cancel: "Annuler",
    revokeAllTitle: "Révoquer tous les accès ?",
    revokeBody: (app: string, permission: string) =>
      `${app} perdra l'accès ${permission}. macOS le redemandera à la prochaine utilisation — rien n'est supprimé, et vous pourrez toujours ré-autoriser.`,
    revoked: (permission: string, app: string) => `${permission} révoqué pour ${app}.`,
    revokedAll: (app: string) => `Tous les accès de ${app} ont été révoqués.`,
    revokeAllBody: (app: string, count: number) =>
      `${app} perdra ses ${count} accès. macOS les redemandera à la prochaine utilisation — rien n'est supprimé.`,
    revokeFallback: (permission: string, app: string) =>
      `Impossible de révoquer ${permission} pour ${app} d'ici (macOS ne résout pas cette app) — j'ai ouvert le réglage, désactive-le là-bas.`,
  },
});

/** The Linux profile's wording: portal permissions and Flatpak sandbox holes, GNOME Settings. */
export const permissionsLinuxText = defineLinuxText(permissionsText, {
  en: {
    intro:
      "Every app that was allowed a device, your location or notifications through the desktop's portals, and every Flatpak whose sandbox opens onto your files, devices or sessions.",
    caveat:
      "A portal permission appears only once an app has asked for it; apps installed outside Flatpak and Snap aren't sandboxed, so they aren't listed.",
    empty: "No app holds a portal permission or an open sandbox.",
    orphanBody:
      "These apps aren't installed any more, so they can't use these entries unless reinstalled.",
    reveal: "Show in Settings",
    revokeBody: (app: string, permission: string) =>
      `${app} will lose ${permission} access. For a portal permission the app will ask again next time; for a sandbox permission only your own overrides are reset — nothing is deleted.`,
    revokeAllBody: (app: string, count: number) =>
      `${app} will lose all ${count} of its accesses that can be reset from here. Nothing is deleted.`,
    revokeFallback: (permission: string, app: string) =>
      `Couldn't revoke ${permission} for ${app} from here (it comes from the app itself or from a system-wide setting) — I opened Settings, switch it off there.`,
  },
  fr: {
    intro:
      "Chaque app qui a obtenu un appareil, votre position ou les notifications par les portails du bureau, et chaque Flatpak dont le bac à sable s'ouvre sur vos fichiers, vos appareils ou vos sessions.",
    caveat:
      "Une permission de portail n'apparaît qu'une fois que l'app l'a demandée ; les apps installées hors Flatpak et Snap n'ont pas de bac à sable, elles ne sont donc pas listées.",
    empty: "Aucune app ne détient de permission de portail ni de bac à sable ouvert.",
    orphanBody:
      "Ces apps ne sont plus installées, elles ne peuvent donc pas se servir de ces entrées tant qu'elles ne sont pas réinstallées.",
    reveal: "Voir dans les Paramètres",
    revokeBody: (app: string, permission: string) =>
      `${app} perdra l'accès ${permission}. Pour une permission de portail, l'app la redemandera ; pour une permission du bac à sable, seuls vos propres réglages sont réinitialisés — rien n'est supprimé.`,
    revokeAllBody: (app: string, count: number) =>
      `${app} perdra ses ${count} accès réinitialisables d'ici. Rien n'est supprimé.`,
    revokeFallback: (permission: string, app: string) =>
      `Impossible de révoquer ${permission} pour ${app} d'ici (l'accès vient de l'app elle-même ou d'un réglage du système) — j'ai ouvert les Paramètres, désactivez-le là-bas.`,
  },
});

import { defineDict } from "./dictionary";
import { defineLinuxText } from "./platform";

export const describeErrorText = defineDict({
  en: {
    fullDiskAccess:
      "macOS denied permission. Give Vornix Full Disk Access (System Settings › Privacy & Security › Full Disk Access), then try again.",
  },
  fr: {
    fullDiskAccess:
      "Autorisation refusée par macOS. Accorde à Vornix l'Accès complet au disque (Réglages Système › Confidentialité et sécurité › Accès complet au disque), puis réessaie.",
  },
});

export const describeErrorLinuxText = defineLinuxText(describeErrorText, {
  en: { fullDiskAccess: "The system denied permission: Vornix may not read or move this item. Check who owns it, then try again." },
  fr: {
    fullDiskAccess:
      "Autorisation refusée par le système : Vornix ne peut ni lire ni déplacer cet élément. Vérifiez à qui il appartient, puis réessayez.",
  },
});

/** French wording of the safety policy's refusals, applied in this order, first occurrence only. */
export const REFUSAL_FR: readonly (readonly [string, string])[] = [
  ["path is a Time Machine / snapshot location", "chemin de sauvegarde Time Machine / snapshot"],
  ["path is inside a protected system location", "chemin dans un emplacement système protégé"],
  ["path is inside a protected location", "chemin dans un emplacement protégé"],
  ["path is a whitelist root folder itself, not its contents", "c'est un dossier racine (pas son contenu)"],
  ["path is not within any whitelisted location", "chemin hors des emplacements autorisés"],
  ["could not resolve path (does it exist?)", "chemin introuvable (existe-t-il ?)"],
  ["refusing to trash the home directory itself", "impossible de mettre à la Corbeille le dossier personnel lui-même"],
  ["selected file is outside your home directory", "le fichier sélectionné est hors de votre dossier personnel"],
  ["selected item is outside your home directory", "l'élément sélectionné est hors de votre dossier personnel"],
  ["could not inspect path", "impossible d'inspecter le chemin"],
  ["selected path is a symlink (never followed)", "lien symbolique (jamais suivi)"],
  ["selected path is not a regular file", "ce n'est pas un fichier ordinaire"],
  ["refusing to trash the whole", "impossible de vider tout"],
  ["folder — open it and pick items inside", "— ouvrez-le et choisissez des éléments à l'intérieur"],
  ["path is a mount point", "c'est un point de montage"],
  ["folder holds a mount point", "le dossier contient un point de montage"],
  ["— unmount it first", "— démontez-le d'abord"],
];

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
  [
    "path names no item exactly (a name that is not valid UTF-8 was replaced)",
    "le chemin ne désigne exactement aucun élément (un nom qui n'est pas en UTF-8 valide a été remplacé)",
  ],
  [
    "path is ambiguous (another item reads the same once names that are not valid UTF-8 are replaced)",
    "chemin ambigu (un autre élément se lit de même une fois remplacés les noms qui ne sont pas en UTF-8 valide)",
  ],
  ["— scan again", "— relancez l'analyse"],
  ["not a valid file URI", "URI de fichier non valide"],
  ["path is a mount point", "c'est un point de montage"],
  ["folder holds a mount point", "le dossier contient un point de montage"],
  ["— unmount it first", "— démontez-le d'abord"],
  // Putting back from the Trash: what the record or the Trash says is checked item by item.
  ["its record is incomplete: no original place", "son enregistrement est incomplet : pas d'emplacement d'origine"],
  ["its record is incomplete: no place in the Trash", "son enregistrement est incomplet : pas de place dans la Corbeille"],
  ["its record is incomplete: no device", "son enregistrement est incomplet : pas de volume"],
  ["its record is incomplete: no inode", "son enregistrement est incomplet : pas de numéro d'inode"],
  ["its record is incomplete: no change time", "son enregistrement est incomplet : pas de date de changement"],
  ["its record is incomplete: not an item", "son enregistrement est incomplet : ce n'est pas un élément"],
  ["its record places it outside the Trash", "son enregistrement le place hors de la Corbeille"],
  ["its description in the Trash is missing or not a small regular file", "sa description dans la Corbeille manque ou n'est pas un petit fichier ordinaire"],
  ["its description in the Trash names no place to return to", "sa description dans la Corbeille n'indique aucun emplacement où revenir"],
  ["its description in the Trash names another place", "sa description dans la Corbeille indique un autre emplacement"],
  ["its original place is outside your home directory", "son emplacement d'origine est hors de votre dossier personnel"],
  ["its folder is now reached through a link", "son dossier est maintenant atteint par un lien"],
  ["not a Trash folder of this user", "ce n'est pas une Corbeille de cet utilisateur"],
  ["not an item of the Trash", "ce n'est pas un élément de la Corbeille"],
  ["the record of what went to the Trash cannot be used; nothing was put back", "l'enregistrement de ce qui est allé à la Corbeille est inutilisable ; rien n'a été remis en place"],
];

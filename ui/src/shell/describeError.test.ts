import { describe, expect, it } from "vitest";
import { describeError } from "./describeError";

const FDA_EN =
  "macOS denied permission. Give Vornix Full Disk Access (System Settings › Privacy & Security › Full Disk Access), then try again.";
const FDA_FR =
  "Autorisation refusée par macOS. Accorde à Vornix l'Accès complet au disque (Réglages Système › Confidentialité et sécurité › Accès complet au disque), puis réessaie.";

describe("describeError: refusals", () => {
  const H = "/Users/ann";
  it.each([
    [
      "Refused: path is a Time Machine / snapshot location (.MobileBackups): /x/.MobileBackups",
      "Refusé : chemin de sauvegarde Time Machine / snapshot (.MobileBackups): /x/.MobileBackups",
    ],
    [
      "Refused: path is inside a protected system location (/System): /System/Library",
      "Refusé : chemin dans un emplacement système protégé (/System): /System/Library",
    ],
    [
      `Refused: path is inside a protected location (~/Library/Mail): ${H}/Library/Mail/V10`,
      `Refusé : chemin dans un emplacement protégé (~/Library/Mail): ${H}/Library/Mail/V10`,
    ],
    [
      `Refused: path is a whitelist root folder itself, not its contents (~/Library/Caches): ${H}/Library/Caches`,
      `Refusé : c'est un dossier racine (pas son contenu) (~/Library/Caches): ${H}/Library/Caches`,
    ],
    [
      `Refused: path is not within any whitelisted location: ${H}/Documents/a`,
      `Refusé : chemin hors des emplacements autorisés: ${H}/Documents/a`,
    ],
    [
      `Refused: could not resolve path (does it exist?): ${H}/x — Too many levels`,
      `Refusé : chemin introuvable (existe-t-il ?): ${H}/x — Too many levels`,
    ],
    [
      `Refused: refusing to trash the home directory itself: ${H}`,
      `Refusé : impossible de mettre à la Corbeille le dossier personnel lui-même: ${H}`,
    ],
    [
      "Refused: selected file is outside your home directory: /tmp/a",
      "Refusé : le fichier sélectionné est hors de votre dossier personnel: /tmp/a",
    ],
    [
      "Refused: selected item is outside your home directory: /tmp/a",
      "Refusé : l'élément sélectionné est hors de votre dossier personnel: /tmp/a",
    ],
    [`Refused: could not inspect path: ${H}/a — I/O error`, `Refusé : impossible d'inspecter le chemin: ${H}/a — I/O error`],
    [`Refused: selected path is a symlink (never followed): ${H}/l`, `Refusé : lien symbolique (jamais suivi): ${H}/l`],
    [`Refused: selected path is not a regular file: ${H}/d`, `Refusé : ce n'est pas un fichier ordinaire: ${H}/d`],
    [
      `Refused: refusing to trash the whole ~/Documents folder — open it and pick items inside: ${H}/Documents`,
      `Refusé : impossible de vider tout ~/Documents — ouvrez-le et choisissez des éléments à l'intérieur: ${H}/Documents`,
    ],
    [
      `Refused: path names no item exactly (a name that is not valid UTF-8 was replaced) — scan again: ${H}/a\uFFFD`,
      `Refusé : le chemin ne désigne exactement aucun élément (un nom qui n'est pas en UTF-8 valide a été remplacé) — relancez l'analyse: ${H}/a\uFFFD`,
    ],
    [
      `Refused: path is ambiguous (another item reads the same once names that are not valid UTF-8 are replaced) — scan again: ${H}/a\uFFFD`,
      `Refusé : chemin ambigu (un autre élément se lit de même une fois remplacés les noms qui ne sont pas en UTF-8 valide) — relancez l'analyse: ${H}/a\uFFFD`,
    ],
    ["Refused: not a valid file URI: file://a", "Refusé : URI de fichier non valide: file://a"],
    [
      `Refused: folder holds a mount point (${H}/Projects/m) — unmount it first: ${H}/Projects`,
      `Refusé : le dossier contient un point de montage (${H}/Projects/m) — démontez-le d'abord: ${H}/Projects`,
    ],
    [
      `Refused: path is a mount point — unmount it first: ${H}/Projects/m`,
      `Refusé : c'est un point de montage — démontez-le d'abord: ${H}/Projects/m`,
    ],
  ])("%s", (en, fr) => {
    expect(describeError(en, "en")).toBe(en);
    expect(describeError(en, "fr")).toBe(fr);
  });

  it("replaces only the first occurrence and keeps paths as they are", () => {
    const text = "Refused: path is inside a protected location (~/x): /a/path is inside a protected location";
    expect(describeError(text, "fr")).toBe(
      "Refusé : chemin dans un emplacement protégé (~/x): /a/path is inside a protected location",
    );
  });

  it("leaves other errors alone in both languages", () => {
    for (const l of ["en", "fr"] as const) {
      expect(describeError("Failed to move to Trash: disk full", l)).toBe("Failed to move to Trash: disk full");
      expect(describeError("Not a refusal: Refused: x", l)).toBe("Not a refusal: Refused: x");
    }
  });
});

describe("describeError: permission failures", () => {
  it.each([
    "Finder got an error: Not authorised (-5000)",
    "Failed to move to Trash: Operation not permitted",
    "OPERATION NOT PERMITTED",
    "Refused: could not resolve path (does it exist?): /a — Operation Not Permitted",
    "Permission denied (os error 13)",
    "Autorisations requises",
    "autorisation requises pour Finder",
    "action not permitted",
  ])("%s becomes the Full Disk Access message", (text) => {
    expect(describeError(text, "en")).toBe(FDA_EN);
    expect(describeError(text, "fr")).toBe(FDA_FR);
  });

  it("words non-string rejections too", () => {
    expect(describeError(new Error("permission denied"), "en")).toBe(FDA_EN);
    expect(describeError(42, "en")).toBe("42");
  });
});

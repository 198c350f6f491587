import { defineDict } from "../shell/dictionary";

type TweakText = { label: string; desc: string };

export const tweaksText = defineDict({
  en: {
    eyebrow: "Performance",
    title: "Tweaks",
    intro:
      "Hidden macOS settings, flipped in one click. Every tweak is reversible — toggle it back to restore the default.",
    errorTitle: "Couldn't load tweaks",
    retry: "Try again",
    groups: {
      screenshots: "Screenshots",
      finder: "Finder",
      dock: "Dock",
      general: "General",
    } as Record<string, string>,
    tweaks: {
      "screenshot-jpg": { label: "Save screenshots as JPG", desc: "Smaller files than the default PNG." },
      "screenshot-no-shadow": {
        label: "No window shadow on screenshots",
        desc: "Drop the drop-shadow around captured windows.",
      },
      "finder-hidden-files": { label: "Show hidden files", desc: "Reveal dotfiles and hidden items in Finder." },
      "finder-all-extensions": { label: "Show all file extensions", desc: "Never hide a file's extension." },
      "finder-path-in-title": {
        label: "Full path in the Finder title",
        desc: "Show the folder's POSIX path in the window title.",
      },
      "finder-show-library": { label: "Show the ~/Library folder", desc: "Reveal your user Library, hidden by macOS." },
      "dock-autohide": { label: "Auto-hide the Dock", desc: "Hide the Dock until you reach for it." },
      "dock-instant": { label: "Instant Dock (no delay)", desc: "Remove the show/hide animation delay." },
      "dock-active-only": {
        label: "Show only active apps in the Dock",
        desc: "Hide everything that isn't currently running.",
      },
      "no-window-animations": {
        label: "Disable window animations",
        desc: "Open and close windows without the fade.",
      },
      "expand-save-dialog": {
        label: "Expanded Save dialogs",
        desc: "Always open Save sheets in their expanded view.",
      },
      "key-repeat": {
        label: "Fast key repeat (hold to repeat)",
        desc: "Hold a key to repeat it instead of showing accents.",
      },
    } as Record<string, TweakText>,
  },
  fr: {
    eyebrow: "Performance",
    title: "Ajustements",
    intro:
      "Réglages cachés de macOS, activés en un clic. Chaque ajustement est réversible — rebasculez-le pour revenir au réglage d'origine.",
    errorTitle: "Chargement impossible",
    retry: "Réessayer",
    groups: {
      screenshots: "Captures d'écran",
      finder: "Finder",
      dock: "Dock",
      general: "Général",
    },
    tweaks: {
      "screenshot-jpg": { label: "Captures d'écran en JPG", desc: "Fichiers plus légers que le PNG par défaut." },
      "screenshot-no-shadow": {
        label: "Captures sans ombre de fenêtre",
        desc: "Retire l'ombre portée autour des fenêtres capturées.",
      },
      "finder-hidden-files": {
        label: "Afficher les fichiers cachés",
        desc: "Révèle les dotfiles et éléments masqués dans le Finder.",
      },
      "finder-all-extensions": {
        label: "Afficher toutes les extensions",
        desc: "Ne masque jamais l'extension d'un fichier.",
      },
      "finder-path-in-title": {
        label: "Chemin complet dans le titre du Finder",
        desc: "Affiche le chemin POSIX du dossier dans le titre.",
      },
      "finder-show-library": {
        label: "Afficher le dossier ~/Bibliothèque",
        desc: "Révèle votre Bibliothèque utilisateur, masquée par macOS.",
      },
      "dock-autohide": {
        label: "Masquer le Dock automatiquement",
        desc: "Cache le Dock jusqu'à ce que vous l'approchiez.",
      },
      "dock-instant": { label: "Dock instantané (sans délai)", desc: "Supprime le délai d'animation d'affichage." },
      "dock-active-only": {
        label: "Dock : apps actives seulement",
        desc: "Masque tout ce qui n'est pas en cours d'exécution.",
      },
      "no-window-animations": {
        label: "Couper les animations de fenêtres",
        desc: "Ouvre et ferme les fenêtres sans fondu.",
      },
      "expand-save-dialog": {
        label: "Dialogues Enregistrer déployés",
        desc: "Ouvre toujours les fenêtres d'enregistrement en vue déployée.",
      },
      "key-repeat": {
        label: "Répétition rapide des touches (maintien)",
        desc: "Maintenir une touche la répète au lieu d'afficher les accents.",
      },
    },
  },
});

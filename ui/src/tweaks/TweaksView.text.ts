import { defineDict } from "../shell/dictionary";
import { defineLinuxText } from "../shell/platform";

type TweakText = { label: string; desc: string };

export const tweaksText = defineDict({
  en: {
    eyebrow: "Performance",
    title: "Tweaks",
    intro:
      "Hidden macOS settings, flipped in one click. Every tweak is reversible — toggle it back to restore the default.",
    errorTitle: "Couldn't load tweaks",
    unavailable: "Not available",
    unavailableWhy: (reason: string | null | undefined, setting: string) => {
      const [schema = "", key = ""] = setting.split(" ");
      if (reason === "no-key") return `Not on this desktop: its ${schema} settings have no “${key}”.`;
      if (reason === "no-gsettings") return "Not on this desktop: the gsettings tool is not installed.";
      if (reason === "unreadable") return `Not on this desktop: ${setting} could not be read.`;
      return `Not on this desktop: ${schema} is not installed.`;
    },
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
    unavailable: "Indisponible",
    unavailableWhy: (reason: string | null | undefined, setting: string) => {
      const [schema = "", key = ""] = setting.split(" ");
      if (reason === "no-key") return `Absent de ce bureau : ses réglages ${schema} n'ont pas « ${key} ».`;
      if (reason === "no-gsettings") return "Absent de ce bureau : l'outil gsettings n'est pas installé.";
      if (reason === "unreadable") return `Absent de ce bureau : ${setting} n'a pas pu être lu.`;
      return `Absent de ce bureau : ${schema} n'est pas installé.`;
    },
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

/** The Linux profile's wording: the desktop's GSettings switches in their five groups. */
export const tweaksLinuxText = defineLinuxText(tweaksText, {
  en: {
    intro:
      "Hidden desktop settings, flipped in one click. Every tweak is reversible — toggle it back to restore the default.",
    groups: { files: "Files", desktop: "Desktop", windows: "Windows", input: "Input", privacy: "Privacy" },
    tweaks: {
      "files-hidden": { label: "Show hidden files", desc: "Reveal dotfiles in Files and in file choosers." },
      "files-folders-first": { label: "Folders first", desc: "Sort folders before files in Files and file choosers." },
      "files-location-entry": {
        label: "Type the location",
        desc: "Show an editable path instead of the breadcrumb buttons in Files.",
      },
      "no-animations": { label: "Turn animations off", desc: "Open windows and menus without motion." },
      "no-hot-corner": {
        label: "No hot corner",
        desc: "Moving the pointer to the top-left corner no longer opens the overview.",
      },
      "battery-percentage": { label: "Battery percentage", desc: "Show the charge as a number in the top bar." },
      "clock-seconds": { label: "Clock with seconds", desc: "Show seconds in the top bar's clock." },
      "clock-weekday": { label: "Clock with the weekday", desc: "Show the day of the week in the top bar's clock." },
      "window-buttons": {
        label: "Minimise and maximise buttons",
        desc: "Add both buttons beside close in window title bars.",
      },
      "center-new-windows": { label: "Centre new windows", desc: "Open new windows in the middle of the screen." },
      "tap-to-click": { label: "Tap to click", desc: "A light tap on the touchpad clicks." },
      "auto-empty-trash": {
        label: "Empty old Trash automatically",
        desc: "Delete files that have been in the Trash for more than 30 days.",
      },
      "forget-recent-files": {
        label: "Forget recent files",
        desc: "Stop keeping a list of the files you opened lately.",
      },
    },
  },
  fr: {
    intro:
      "Réglages cachés du bureau, activés en un clic. Chaque ajustement est réversible — rebasculez-le pour revenir au réglage d'origine.",
    groups: { files: "Fichiers", desktop: "Bureau", windows: "Fenêtres", input: "Saisie", privacy: "Confidentialité" },
    tweaks: {
      "files-hidden": {
        label: "Afficher les fichiers cachés",
        desc: "Révèle les dotfiles dans Fichiers et les sélecteurs de fichiers.",
      },
      "files-folders-first": {
        label: "Dossiers en premier",
        desc: "Trie les dossiers avant les fichiers dans Fichiers et les sélecteurs.",
      },
      "files-location-entry": {
        label: "Saisir l'emplacement",
        desc: "Affiche un chemin modifiable au lieu des boutons de navigation dans Fichiers.",
      },
      "no-animations": { label: "Couper les animations", desc: "Ouvre fenêtres et menus sans mouvement." },
      "no-hot-corner": {
        label: "Pas de coin actif",
        desc: "Amener le pointeur dans le coin supérieur gauche n'ouvre plus la vue d'ensemble.",
      },
      "battery-percentage": {
        label: "Pourcentage de batterie",
        desc: "Affiche la charge en chiffres dans la barre supérieure.",
      },
      "clock-seconds": { label: "Horloge avec secondes", desc: "Affiche les secondes dans l'horloge de la barre supérieure." },
      "clock-weekday": {
        label: "Horloge avec le jour",
        desc: "Affiche le jour de la semaine dans l'horloge de la barre supérieure.",
      },
      "window-buttons": {
        label: "Boutons réduire et agrandir",
        desc: "Ajoute les deux boutons à côté de fermer dans la barre de titre.",
      },
      "center-new-windows": { label: "Centrer les nouvelles fenêtres", desc: "Ouvre les nouvelles fenêtres au milieu de l'écran." },
      "tap-to-click": { label: "Toucher pour cliquer", desc: "Un léger toucher sur le pavé tactile clique." },
      "auto-empty-trash": {
        label: "Vider la vieille Corbeille automatiquement",
        desc: "Supprime les fichiers restés plus de 30 jours dans la Corbeille.",
      },
      "forget-recent-files": {
        label: "Oublier les fichiers récents",
        desc: "Ne garde plus la liste des fichiers ouverts récemment.",
      },
    },
  },
});

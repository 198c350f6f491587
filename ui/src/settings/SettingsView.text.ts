import { defineLinuxText } from "../shell/platform";
import { defineDict } from "../shell/dictionary";

export const settingsText = defineDict({
  en: {
    eyebrow: "Settings",
    title: "Settings",
    secGeneral: "General",
    secDuplicates: "Duplicates",
    secSystem: "System",
    secAbout: "About",
    themeLabel: "Appearance",
    themeHelp: "Light, dark, or follow your Mac. Remembered next time.",
    themeLight: "Light",
    themeDark: "Dark",
    themeSystem: "System",
    langLabel: "Language",
    langHelp: "Applies immediately across the app.",
    autostartLabel: "Open at login",
    autostartHelp: "Launch Vornix automatically when you log in to your Mac.",
    sysLabel: "macOS shortcuts",
    sysHelp: "Jump straight into settings buried deep in System Settings.",
    openPrivacy: "Privacy & Security",
    openAppearance: "Appearance (auto dark mode)",
    dupLabel: "Duplicate scan",
    dupHelp:
      "Folders to skip when looking for duplicates — on top of the caches and build folders Vornix already ignores.",
    appLabel: "Application",
    appHelp: "Vornix — personal macOS cleaner.",
    footer: "No account · no telemetry · everything goes to the Trash, always restorable.",
  },
  fr: {
    eyebrow: "Réglages",
    title: "Réglages",
    secGeneral: "Général",
    secDuplicates: "Doublons",
    secSystem: "Système",
    secAbout: "À propos",
    themeLabel: "Apparence",
    themeHelp: "Clair, sombre, ou suivre votre Mac. Mémorisé pour la prochaine fois.",
    themeLight: "Clair",
    themeDark: "Sombre",
    themeSystem: "Système",
    langLabel: "Langue",
    langHelp: "S'applique immédiatement dans toute l'app.",
    autostartLabel: "Ouvrir à la connexion",
    autostartHelp: "Lancer Vornix automatiquement à l'ouverture de session de votre Mac.",
    sysLabel: "Raccourcis macOS",
    sysHelp: "Accès direct aux réglages enfouis dans les Réglages Système.",
    openPrivacy: "Confidentialité et sécurité",
    openAppearance: "Apparence (mode sombre auto)",
    dupLabel: "Analyse des doublons",
    dupHelp:
      "Dossiers à ignorer lors de la recherche de doublons — en plus des caches et dossiers de build déjà exclus par Vornix.",
    appLabel: "Application",
    appHelp: "Vornix — nettoyeur macOS personnel.",
    footer: "Sans compte · sans télémétrie · tout va à la Corbeille, toujours restaurable.",
  },
});

export const settingsLinuxText = defineLinuxText(settingsText, {
  en: {
    themeHelp: "Light, dark, or follow your desktop. Remembered next time.",
    autostartHelp: "Launch Vornix automatically when you log in.",
    appHelp: "Vornix — personal computer cleaner.",
  },
  fr: {
    themeHelp: "Clair, sombre, ou suivre votre bureau. Mémorisé pour la prochaine fois.",
    autostartHelp: "Lancer Vornix automatiquement à l'ouverture de session.",
    appHelp: "Vornix — nettoyeur personnel pour votre ordinateur.",
  },
});

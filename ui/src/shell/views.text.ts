import { defineDict } from "./dictionary";
import type { ViewId } from "./viewTypes";

type Labels = Record<ViewId, string> & { tools: string; system: string };

export const viewsText = defineDict<Labels>({
  en: {
    tools: "Tools",
    system: "System",
    dashboard: "Overview",
    "smart-scan": "Smart Clean",
    duplicates: "Duplicates",
    uninstaller: "Applications",
    "space-lens": "Disk Map",
    startup: "Startup",
    maintenance: "Maintenance",
    tweaks: "Tweaks",
    privacy: "Privacy",
    permissions: "Permissions",
    settings: "Settings",
  },
  fr: {
    tools: "Outils",
    system: "Système",
    dashboard: "Aperçu",
    "smart-scan": "Nettoyage",
    duplicates: "Doublons",
    uninstaller: "Applications",
    "space-lens": "Carte du disque",
    startup: "Démarrage",
    maintenance: "Entretien",
    tweaks: "Ajustements",
    privacy: "Vie privée",
    permissions: "Permissions",
    settings: "Réglages",
  },
});

import { defineLinuxText } from "../shell/platform";
import { defineDict } from "../shell/dictionary";

export const panelText = defineDict({
  en: {
    disk: "Macintosh HD",
    available: "available",
    documents: "Documents",
    applications: "Applications",
    desktop: "Desktop",
    downloads: "Downloads",
    movies: "Movies",
    music: "Music",
    pictures: "Pictures",
    others: "Other",
    memory: "Memory",
    free: "Free up",
    processor: "Processor",
    temperature: "Temperature",
    battery: "Battery",
    charging: "Charging",
    onBattery: "On battery",
    full: "Full",
    trash: "Trash",
    empty: "Empty",
    confirm: "Confirm?",
    scan: "Scan your Mac",
    openApp: "Open Vornix",
    availableOf: (free: string, total: string) => `${free} free of ${total}`,
    diskLegend: "Disk use by category",
  },
  fr: {
    disk: "Macintosh HD",
    available: "disponibles",
    documents: "Documents",
    applications: "Applications",
    desktop: "Bureau",
    downloads: "Téléchargements",
    movies: "Films",
    music: "Musique",
    pictures: "Images",
    others: "Autres",
    memory: "Mémoire",
    free: "Libérer",
    processor: "Processeur",
    temperature: "Température",
    battery: "Batterie",
    charging: "En charge",
    onBattery: "Sur batterie",
    full: "Pleine",
    trash: "Corbeille",
    empty: "Vider",
    confirm: "Confirmer ?",
    scan: "Analyser le Mac",
    openApp: "Ouvrir Vornix",
    availableOf: (free: string, total: string) => `${free} libres sur ${total}`,
    diskLegend: "Occupation du disque par catégorie",
  },
});

/** The page's label for a category key, else the key itself. */
export function categoryLabel(t: (typeof panelText)["en"], key: string): string {
  const known: Record<string, string> = {
    documents: t.documents,
    applications: t.applications,
    desktop: t.desktop,
    downloads: t.downloads,
    movies: t.movies,
    music: t.music,
    pictures: t.pictures,
    others: t.others,
  };
  return known[key] ?? key;
}

export const panelLinuxText = defineLinuxText(panelText, {
  en: { disk: "System disk", scan: "Scan this computer" },
  fr: { disk: "Disque système", scan: "Analyser cet ordinateur" },
});

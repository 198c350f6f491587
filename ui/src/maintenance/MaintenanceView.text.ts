import { defineDict } from "../shell/dictionary";
import { defineLinuxText } from "../shell/platform";

type ActionText = { title: string; description: string; confirmVerb: string; success: string };

export const maintenanceText = defineDict({
  en: {
    eyebrow: "Performance",
    title: "Maintenance",
    adminNote: "These actions require administrator privileges.",
    footNote:
      "Nothing is deleted: these operations clear system caches and rebuild indexes. macOS will ask for your administrator password.",
    run: "Run",
    running: "Running…",
    cancel: "Cancel",
    confirmPassword: "macOS will ask for your administrator password.",
    cancelled: "Cancelled.",
    successFallback: "Done.",
    errorFallback: "The action failed.",
    confirmTitle: (title: string) => `${title}?`,
    confirmIntro: (verb: string) => `You are about to ${verb}. This action requires administrator privileges.`,
    errorPrefix: (message: string) => `Error: ${message}`,
    runLabel: (title: string) => `Run: ${title}`,
    actions: {
      ram: {
        title: "Purge inactive memory",
        description: "Frees inactive RAM (`purge`).",
        confirmVerb: "purge inactive memory",
        success: "Inactive memory purged.",
      },
      dns: {
        title: "Flush DNS cache",
        description: "Fixes name-resolution glitches.",
        confirmVerb: "flush the DNS cache",
        success: "DNS cache flushed.",
      },
      spotlight: {
        title: "Reindex Spotlight",
        description: "Rebuilds the search index — may take a while.",
        confirmVerb: "reindex Spotlight",
        success: "Spotlight reindexing started.",
      },
      fonts: {
        title: "Rebuild font cache",
        description: "Refreshes the list of installed fonts (`fc-cache`).",
        confirmVerb: "rebuild the font cache",
        success: "Font cache rebuilt.",
      },
      menu: {
        title: "Refresh applications menu",
        description: "Re-reads the menu entries of your own applications (`update-desktop-database`).",
        confirmVerb: "refresh the applications menu",
        success: "Applications menu refreshed.",
      },
    } satisfies Record<string, ActionText>,
    noDnsCache: "No local DNS cache on this computer — nothing to flush.",
  },
  fr: {
    eyebrow: "Performance",
    title: "Entretien",
    adminNote: "Ces actions nécessitent des privilèges administrateur.",
    footNote:
      "Rien n'est supprimé : ces opérations vident des caches système et reconstruisent des index. macOS vous demandera votre mot de passe administrateur.",
    run: "Lancer",
    running: "En cours…",
    cancel: "Annuler",
    confirmPassword: "macOS vous demandera votre mot de passe administrateur.",
    cancelled: "Action annulée.",
    successFallback: "Terminé.",
    errorFallback: "L'action a échoué.",
    confirmTitle: (title: string) => `${title} ?`,
    confirmIntro: (verb: string) =>
      `Vous êtes sur le point de ${verb}. Cette action nécessite des privilèges administrateur.`,
    errorPrefix: (message: string) => `Erreur : ${message}`,
    runLabel: (title: string) => `Lancer : ${title}`,
    actions: {
      ram: {
        title: "Purger la mémoire inactive",
        description: "Libère la RAM inactive (`purge`).",
        confirmVerb: "purger la mémoire inactive",
        success: "Mémoire inactive purgée.",
      },
      dns: {
        title: "Vider le cache DNS",
        description: "Résout les soucis de résolution de noms.",
        confirmVerb: "vider le cache DNS",
        success: "Cache DNS vidé.",
      },
      spotlight: {
        title: "Réindexer Spotlight",
        description: "Reconstruit l'index de recherche — peut prendre un moment.",
        confirmVerb: "réindexer Spotlight",
        success: "Réindexation de Spotlight lancée.",
      },
      fonts: {
        title: "Reconstruire le cache des polices",
        description: "Actualise la liste des polices installées (`fc-cache`).",
        confirmVerb: "reconstruire le cache des polices",
        success: "Cache des polices reconstruit.",
      },
      menu: {
        title: "Actualiser le menu des applications",
        description: "Relit les entrées de menu de vos propres applications (`update-desktop-database`).",
        confirmVerb: "actualiser le menu des applications",
        success: "Menu des applications actualisé.",
      },
    },
    noDnsCache: "Aucun cache DNS local sur cet ordinateur — rien à vider.",
  },
});

/** The Linux wording: only freeing memory asks for a password there, through the desktop's own prompt. */
export const maintenanceLinuxText = defineLinuxText(maintenanceText, {
  en: {
    adminNote: "Freeing memory asks for your administrator password; the other actions run as you.",
    footNote:
      "Nothing is deleted: these operations clear system caches and rebuild indexes. Your desktop asks for the administrator password where one is needed.",
    confirmPassword: "Your desktop will ask for your administrator password.",
    confirmIntro: (verb: string) => `You are about to ${verb}.`,
    actions: {
      ram: {
        title: "Free up memory",
        description: "Drops the kernel's page cache (`vm.drop_caches`).",
        confirmVerb: "free the memory held by the page cache",
        success: "Memory caches freed.",
      },
      dns: {
        title: "Flush DNS cache",
        description: "Clears the cache of systemd-resolved — fixes name-resolution glitches.",
        confirmVerb: "flush the DNS cache",
        success: "DNS cache flushed.",
      },
      spotlight: {
        title: "Reindex search",
        description: "Rebuilds the desktop's search index (Tracker) — may take a while.",
        confirmVerb: "rebuild the search index",
        success: "Search reindexing started.",
      },
      fonts: maintenanceText.en.actions.fonts,
      menu: maintenanceText.en.actions.menu,
    },
  },
  fr: {
    adminNote: "Libérer la mémoire demande votre mot de passe administrateur ; les autres actions s'exécutent en votre nom.",
    footNote:
      "Rien n'est supprimé : ces opérations vident des caches système et reconstruisent des index. Votre bureau demande le mot de passe administrateur lorsqu'il le faut.",
    confirmPassword: "Votre bureau vous demandera votre mot de passe administrateur.",
    confirmIntro: (verb: string) => `Vous êtes sur le point de ${verb}.`,
    actions: {
      ram: {
        title: "Libérer la mémoire",
        description: "Vide le cache de pages du noyau (`vm.drop_caches`).",
        confirmVerb: "libérer la mémoire occupée par le cache de pages",
        success: "Caches mémoire libérés.",
      },
      dns: {
        title: "Vider le cache DNS",
        description: "Vide le cache de systemd-resolved — résout les soucis de résolution de noms.",
        confirmVerb: "vider le cache DNS",
        success: "Cache DNS vidé.",
      },
      spotlight: {
        title: "Réindexer la recherche",
        description: "Reconstruit l'index de recherche du bureau (Tracker) — peut prendre un moment.",
        confirmVerb: "reconstruire l'index de recherche",
        success: "Réindexation de la recherche lancée.",
      },
      fonts: maintenanceText.fr.actions.fonts,
      menu: maintenanceText.fr.actions.menu,
    },
  },
});

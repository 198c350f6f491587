import { defineDict } from "../shell/dictionary";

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
    } satisfies Record<string, ActionText>,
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
    },
  },
});

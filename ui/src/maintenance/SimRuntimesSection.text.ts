import { defineDict, plural } from "../shell/dictionary";

export const simRuntimesText = defineDict({
  en: {
    heading: "Xcode simulator runtimes",
    warning:
      "Permanent — runtimes are removed via Xcode, NOT sent to the Trash. You can re-download them from Apple anytime.",
    lastUsed: "last used",
    hint: "Select the runtimes you no longer need.",
    notDeletable: "Xcode doesn't allow removing this runtime.",
    removeBtn: "Remove permanently…",
    confirmTitle: "Remove simulator runtimes?",
    confirmStrong: "This is permanent",
    confirmRest: " — they don't go to the Trash, but you can re-download them from Apple whenever you need them.",
    cancel: "Cancel",
    selected: (size: string) => `${size} selected`,
    removed: (count: number) => `Removed ${count} ${plural(count, "runtime", "runtimes")}.`,
    confirmBody: (count: number, size: string) =>
      `${count} ${plural(count, "runtime", "runtimes")} (${size}) will be removed via Xcode.`,
    confirmAction: (size: string) => `Remove ${size}`,
  },
  fr: {
    heading: "Runtimes de simulateur Xcode",
    warning:
      "Définitif — les runtimes sont retirés via Xcode, ils ne vont PAS à la Corbeille. Vous pouvez les re-télécharger depuis Apple à tout moment.",
    lastUsed: "utilisé le",
    hint: "Sélectionnez les runtimes dont vous n'avez plus besoin.",
    notDeletable: "Xcode ne permet pas de supprimer ce runtime.",
    removeBtn: "Supprimer définitivement…",
    confirmTitle: "Supprimer des runtimes de simulateur ?",
    confirmStrong: "C'est définitif",
    confirmRest: " — ils ne vont pas à la Corbeille, mais vous pouvez les re-télécharger depuis Apple à tout moment.",
    cancel: "Annuler",
    selected: (size: string) => `${size} sélectionné`,
    removed: (count: number) =>
      `${count} ${plural(count, "runtime", "runtimes")} ${plural(count, "supprimé", "supprimés")}.`,
    confirmBody: (count: number, size: string) =>
      count > 1
        ? `${count} runtimes (${size}) seront retirés via Xcode.`
        : `${count} runtime (${size}) sera retiré via Xcode.`,
    confirmAction: (size: string) => `Supprimer ${size}`,
  },
});

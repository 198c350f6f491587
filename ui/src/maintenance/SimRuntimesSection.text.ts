import { defineDict, plural } from "../shell/dictionary";
import { defineLinuxText } from "../shell/platform";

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
    stateLine: (state: string) => state,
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
    stateLine: (state: string) => state,
  },
});

/** The installations a runtime is in ("user", "system" or both, as the back end lists them), in words. */
function installations(state: string, user: string, system: string): string {
  return state
    .split(", ")
    .map((s) => (s === "user" ? user : s === "system" ? system : s))
    .join(" + ");
}

/** The Linux profile's wording: Flatpak runtimes that no installed app uses any more. */
export const simRuntimesLinuxText = defineLinuxText(simRuntimesText, {
  en: {
    heading: "Unused Flatpak runtimes",
    warning:
      "Permanent — runtimes are uninstalled by Flatpak, NOT sent to the Trash. No installed app uses these; Flatpak installs one again if an app ever needs it. The system installation asks for your password.",
    hint: "Select the runtimes you no longer need.",
    notDeletable: "Flatpak doesn't allow removing this runtime.",
    confirmTitle: "Uninstall unused runtimes?",
    confirmRest: " — they don't go to the Trash, but Flatpak installs them again whenever an app needs them.",
    confirmBody: (count: number, size: string) =>
      `${count} ${plural(count, "runtime", "runtimes")} (${size}) will be uninstalled by Flatpak.`,
    stateLine: (state: string) => installations(state, "your installation", "system installation"),
  },
  fr: {
    heading: "Runtimes Flatpak inutilisés",
    warning:
      "Définitif — les runtimes sont désinstallés par Flatpak, ils ne vont PAS à la Corbeille. Aucune app installée ne s'en sert ; Flatpak en réinstalle un si une app en a de nouveau besoin. L'installation système demande votre mot de passe.",
    hint: "Sélectionnez les runtimes dont vous n'avez plus besoin.",
    notDeletable: "Flatpak ne permet pas de supprimer ce runtime.",
    confirmTitle: "Désinstaller les runtimes inutilisés ?",
    confirmRest: " — ils ne vont pas à la Corbeille, mais Flatpak les réinstalle dès qu'une app en a besoin.",
    confirmBody: (count: number, size: string) =>
      count > 1
        ? `${count} runtimes (${size}) seront désinstallés par Flatpak.`
        : `${count} runtime (${size}) sera désinstallé par Flatpak.`,
    stateLine: (state: string) => installations(state, "votre installation", "installation système"),
  },
});

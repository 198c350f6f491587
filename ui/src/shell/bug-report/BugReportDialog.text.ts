import { defineDict } from "../dictionary";

export const bugText = defineDict({
  en: {
    title: "Report a bug",
    desc: "Tell us what went wrong — a short summary plus the details below go a long way.",
    placeholder: "What happened? What did you expect instead? Steps to reproduce, if you can.",
    diag: "Included with your report",
    send: "Open in email",
    copy: "Copy report",
    copied: "Copied",
    fallback: "No mail app? Copy the report and send it to",
    close: "Close",
  },
  fr: {
    title: "Signaler un bug",
    desc: "Dis-nous ce qui n'a pas marché — un court résumé et les détails ci-dessous aident beaucoup.",
    placeholder: "Que s'est-il passé ? À quoi t'attendais-tu ? Étapes pour reproduire, si possible.",
    diag: "Inclus dans ton rapport",
    send: "Ouvrir dans l'e-mail",
    copy: "Copier le rapport",
    copied: "Copié",
    fallback: "Pas d'app mail ? Copie le rapport et envoie-le à",
    close: "Close",
  },
});

// The bug report's texts: the diagnostics line, the body, the mail link and the copied text.
import type { Locale } from "../dictionary";
import type { Diagnostics } from "../types";

export const REPORT_SUBJECT = "Vornix bug report";

/** The support address is a build setting (VITE_SUPPORT_EMAIL), with our own as the default. */
export const SUPPORT_EMAIL: string =
  (import.meta.env.VITE_SUPPORT_EMAIL as string | undefined) ?? "support@vornix.app";

/** "Vornix {appVersion} · {os} · {arch}[ · kernel {kernel}] · {language}"; empty without diagnostics. */
export function diagnosticsLine(d: Diagnostics | null, locale: Locale): string {
  if (!d) return "";
  let line = `Vornix ${d.appVersion} · ${d.os} · ${d.arch}`;
  if (d.kernel) line += ` · kernel ${d.kernel}`;
  return `${line} · ${locale}`;
}

export function reportBody(description: string, diagnostics: string): string {
  const first = description.trim() || "(describe the problem)";
  return `${first}\n\n— Diagnostics —\n${diagnostics}`;
}

export function mailtoUrl(address: string, body: string): string {
  return `mailto:${address}?subject=${encodeURIComponent(REPORT_SUBJECT)}&body=${encodeURIComponent(body)}`;
}

export function clipboardReport(address: string, body: string): string {
  return `To: ${address}\nSubject: ${REPORT_SUBJECT}\n\n${body}`;
}

// Words a back-end failure for the user: permission failures become the Full Disk Access
// message; refusals are translated when French is chosen; anything else is shown as it came.
import type { Locale } from "./dictionary";
import { currentLocale } from "./locale";
import { REFUSAL_FR, describeErrorLinuxText, describeErrorText } from "./describeError.text";
import { platformText } from "./platform";

const PERMISSION_MARKERS = [
  "autorisation requises",
  "autorisations requises",
  "not permitted",
  "permission denied",
  "operation not permitted",
];

export function errorText(err: unknown): string {
  if (typeof err === "string") return err;
  if (err instanceof Error) return err.message;
  return String(err);
}

export function isPermissionFailure(text: string): boolean {
  if (text.includes("-5000")) return true;
  const lower = text.toLowerCase();
  return PERMISSION_MARKERS.some((m) => lower.includes(m));
}

export function describeError(err: unknown, locale: Locale = currentLocale()): string {
  const text = errorText(err);
  if (isPermissionFailure(text)) return platformText(describeErrorText, locale, describeErrorLinuxText).fullDiskAccess;
  if (locale === "fr" && text.startsWith("Refused:")) {
    let out = text.startsWith("Refused: ") ? "Refusé : " + text.slice("Refused: ".length) : text;
    for (const [en, fr] of REFUSAL_FR) out = out.replace(en, () => fr);
    return out;
  }
  return text;
}

// A scan result shaped like a well-used Mac's, for looking at the layout when the binary
// cannot scan yet.
import type { ScanCategoryResult, ScanResult } from "../../src/smart-scan/types";

const GB = 1_000_000_000;
const MB = 1_000_000;

function cat(
  id: string,
  label: string,
  kind: string,
  items: [string, number][],
  extra: Partial<ScanCategoryResult> = {},
): ScanCategoryResult {
  const list = items.map(([name, bytes]) => ({
    path: `/Users/ann/${id === "trash" ? ".Trash" : "Library/Caches"}/${name}`,
    name,
    bytes,
    ageDays: null,
  }));
  return {
    id,
    label,
    description: label,
    totalBytes: list.reduce((s, i) => s + i.bytes, 0),
    itemCount: list.length,
    kind,
    preselectable: kind === "cleanable",
    items: list.sort((a, b) => b.bytes - a.bytes),
    accessDenied: false,
    ...extra,
  };
}

export const SAMPLE_RESULT: ScanResult = {
  fullDiskAccess: false,
  categories: [
    cat("system-caches", "Caches système", "cleanable", [
      ["com.spotify.client", 1.4 * GB],
      ["com.apple.bird", 0.9 * GB],
      ["org.mozilla.thunderbird", 0.5 * GB],
      ["com.microsoft.VSCode.ShipIt", 0.4 * GB],
    ]),
    cat("browser-caches", "Caches de navigateurs", "cleanable", [
      ["Google/Chrome", 0.8 * GB],
      ["com.apple.Safari", 0.3 * GB],
    ]),
    cat("dev-files", "Fichiers de développement", "cleanable", [
      ["DerivedData", 4.2 * GB],
      ["_cacache", 1.5 * GB],
      ["iOS DeviceSupport", 0.7 * GB],
    ]),
    cat("xcode-large", "Contenus Xcode volumineux", "list-only", [
      ["iPhone 15 Pro (simulateur)", 7.5 * GB],
      ["MyApp 2024-03-02.xcarchive", 4.5 * GB],
    ]),
    cat("ios-backups", "Sauvegardes iPhone / iPad", "list-only", []),
    cat("app-leftovers", "Résidus d'apps désinstallées", "list-only", [
      ["com.example.oldapp", 120 * MB],
      ["net.sample.tool", 60 * MB],
    ]),
    cat("old-logs", "Journaux anciens", "cleanable", [
      ["DiagnosticReports", 70 * MB],
      ["com.example.log", 20 * MB],
    ]),
    cat("installers", "Installeurs inutilisés", "list-only", [
      ["Xcode_15.dmg", 1.6 * GB],
      ["Docker.dmg", 0.5 * GB],
    ]),
    cat("old-downloads", "Téléchargements anciens", "list-only", [
      ["holiday-photos.zip", 0.5 * GB],
      ["report-2023.pdf", 0.2 * GB],
    ]),
    cat("trash", "Corbeille", "trash", [
      ["old-project", 1.1 * GB],
      ["notes.txt", 0.3 * GB],
    ]),
  ],
};

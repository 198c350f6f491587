/*
 * Holds the ten category definitions in scan order, plus a Linux variant that keeps ids, labels
 * and kinds but replaces four descriptions. category_def looks up an id in the table for the
 * platform. finalize counts and sums every item before sorting and trimming, so the totals cover
 * items cut from the list. The to_json overloads nest items inside categories inside the result.
 */
#include "commands/smart_scan/scan_types.hpp"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "base/path_text.hpp"
#include "base/path_uri.hpp"
#include "base/saturating.hpp"

namespace vornix {

const std::vector<CategoryDef>& category_defs() {
  // A function-local static is built once, on first call, and the same vector is returned every
  // time.
  static const std::vector<CategoryDef> defs = {
      {"system-caches", "Caches système", "macOS les recrée au besoin", "cleanable", true},
      {"browser-caches", "Caches de navigateurs", "Données mises en cache par les navigateurs", "cleanable", true},
      {"dev-files", "Fichiers de développement", "Caches d'outils et de projets", "cleanable", true},
      {"xcode-large", "Contenus Xcode volumineux", "Anciens simulateurs et archives — à vous de choisir", "list-only",
       false},
      {"ios-backups", "Sauvegardes iPhone / iPad", "Supprimez seulement celles dont vous n'avez plus besoin",
       "list-only", false},
      {"app-leftovers", "Résidus d'apps désinstallées",
       "Réglages d'apps qui ne sont plus installées — vérifiez avant de retirer", "list-only", false},
      {"old-logs", "Journaux anciens", "Anciens journaux d'applications", "cleanable", true},
      {"installers", "Installeurs inutilisés", "Fichiers .dmg / .pkg / .iso restés dans Téléchargements", "list-only",
       false},
      {"old-downloads", "Téléchargements anciens", "Intacts depuis plus de six mois", "list-only", false},
      {"trash", "Corbeille", "En attente de suppression définitive", "trash", false},
  };
  return defs;
}

// The same ids, labels, kinds and order; the descriptions that speak of a Mac speak of Linux.
const std::vector<CategoryDef>& linux_category_defs() {
  // The immediately invoked lambda copies the macOS table once and patches it.
  static const std::vector<CategoryDef> defs = [] {
    const std::vector<std::pair<std::string_view, const char*>> descriptions = {
        {"system-caches", "Les applications les recréent au besoin"},
        {"app-leftovers", "Données d'apps qui ne sont plus installées — vérifiez avant de retirer"},
        {"old-logs", "Journaux archivés ou remplacés"},
        {"installers", "Fichiers .deb / .rpm / .AppImage / .iso restés dans Téléchargements"},
    };
    std::vector<CategoryDef> out = category_defs();
    // Only ids found in descriptions get new text; every other category keeps the macOS
    // description.
    for (CategoryDef& d : out)
      for (const auto& [id, text] : descriptions)
        if (id == d.id) d.description = text;
    return out;
  }();
  return defs;
}

const CategoryDef& category_def(const std::string& id, Platform platform) {
  // Every platform other than Macos reads the Linux texts.
  for (const auto& d : platform == Platform::Macos ? category_defs() : linux_category_defs())
    if (id == d.id) return d;
  // An unknown id ends the process instead of returning a fallback.
  std::abort();  // only called with the ids above
}

ScanCategoryResult finalize(const CategoryDef& def, std::vector<ScanItem> items) {
  ScanCategoryResult r;
  r.id = def.id;
  r.label = def.label;
  r.description = def.description;
  r.kind = def.kind;
  r.preselectable = def.preselectable;
  r.item_count = items.size();
  // sat_add keeps the total from wrapping past the largest uint64 value.
  for (const auto& it : items) r.total_bytes = sat_add(r.total_bytes, it.bytes);
  // Sorts largest first; being stable, two 10-byte items stay in the order they were found.
  std::stable_sort(items.begin(), items.end(), [](const ScanItem& a, const ScanItem& b) { return a.bytes > b.bytes; });
  // E.g. 250 items found leave item_count at 250 and total_bytes over all 250, but only 200
  // entries in items.
  if (items.size() > kMaxItemsPerCategory) items.resize(kMaxItemsPerCategory);
  r.items = std::move(items);
  return r;
}

Json to_json(const ScanItem& item) {
  Json j = Json::object();
  j["path"] = path_text(item.path);
  j["name"] = item.name;
  j["bytes"] = item.bytes;
  // An item without an age is encoded as null.
  j["ageDays"] = json_or_null(item.age_days);
  // pathUri is present only when lossy_path_uri returns a value.
  if (auto uri = lossy_path_uri(item.path)) j["pathUri"] = std::move(*uri);
  return j;
}

Json to_json(const ScanCategoryResult& c) {
  Json items = Json::array();
  for (const auto& it : c.items) items.push_back(to_json(it));
  Json j = Json::object();
  j["id"] = c.id;
  j["label"] = c.label;
  j["description"] = c.description;
  j["totalBytes"] = c.total_bytes;
  j["itemCount"] = c.item_count;
  j["kind"] = c.kind;
  j["preselectable"] = c.preselectable;
  j["items"] = std::move(items);
  // Written for every category, even though only the Trash rule can make it true.
  j["accessDenied"] = c.access_denied;
  return j;
}

Json to_json(const ScanResult& r) {
  Json cats = Json::array();
  for (const auto& c : r.categories) cats.push_back(to_json(c));
  Json j = Json::object();
  j["categories"] = std::move(cats);
  j["fullDiskAccess"] = r.full_disk_access;
  return j;
}

}  // namespace vornix

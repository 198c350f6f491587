/*
 * Turns the [Context] lists of a Flatpak app into static permission categories. Each item is read
 * for its category and whether it is partial. The metadata and override layers are replayed so
 * that a later item replaces an earlier one of the same name and "!item" removes it. The surviving
 * items are then folded into one grant per category.
 */
#include "commands/permissions/flatpak_grants.hpp"

#include <map>
#include <utility>

#include "commands/permissions/linux_categories.hpp"

namespace vornix {
namespace {

// Only one leading '!' is stripped.
std::string_view without_negation(std::string_view item) {
  return !item.empty() && item.front() == '!' ? item.substr(1) : item;
}

// "home:ro" → ("home", read-only). Flatpak's own suffixes only; any other colon is part of a path.
std::pair<std::string_view, bool> filesystem_name(std::string_view item) {
  // Example: "~/Music:create" gives ("~/Music", false) and "home:ro" gives ("home", true); names
  // without these suffixes are never read-only.
  for (const auto& [suffix, ro] : {std::pair<std::string_view, bool>{":ro", true}, {":rw", false}, {":create", false}}) {
    // The name must be longer than the suffix, so an item that is only ":ro" stays as it is.
    if (item.size() > suffix.size() && item.substr(item.size() - suffix.size()) == suffix)
      return {item.substr(0, item.size() - suffix.size()), ro};
  }
  return {item, false};
}

struct ItemMeaning {
  std::string_view category;
  bool limited = false;
};

// Example: ("filesystems", "host:ro") gives "fda" limited, "xdg-documents" gives "files" in full,
// and "wayland" under "sockets" gives no category.
ItemMeaning meaning(std::string_view key, std::string_view item) {
  item = without_negation(item);
  if (key == "filesystems") {
    const auto [name, ro] = filesystem_name(item);
    if (name == "host" || name == "host-os" || name == "host-etc" || name == "host-root" || name == "/")
      return {"fda", ro};
    // Checked before the general "xdg-" rule, so runtime folders never count as files.
    if (name.rfind("xdg-run", 0) == 0) return {};
    if (name == "home" || name.rfind("xdg-", 0) == 0 || name.rfind("~", 0) == 0 || name.rfind("/", 0) == 0)
      return {"files", ro};
    return {};
  }
  if (key == "devices") {
    // "all" opens every device; "input", "usb" and "kvm" count as partial.
    if (item == "all") return {"devices", false};
    if (item == "input" || item == "usb" || item == "kvm") return {"devices", true};
    return {};
  }
  if (key == "sockets") {
    if (item == "pulseaudio") return {"sound", false};
    if (item == "x11") return {"display", false};
    if (item == "fallback-x11") return {"display", true};
    if (item == "session-bus" || item == "system-bus") return {"bus", false};
    if (item == "ssh-auth" || item == "gpg-agent" || item == "pcsc") return {"keys", false};
  }
  return {};
}

// The last layer to grant an item decides its partial flag and origin.
struct ItemState {
  bool limited = false;
  LayerOrigin origin = LayerOrigin::Metadata;
};

}  // namespace

std::string_view static_category(std::string_view key, std::string_view item) { return meaning(key, item).category; }

std::vector<StaticGrant> static_grants(const std::vector<ContextLayer>& layers) {
  // (key, item name) → its state once every layer has spoken; absent = not granted.
  std::map<std::pair<std::string, std::string>, ItemState> granted;
  for (const auto& layer : layers) {
    for (const std::string_view key : kContextKeys) {
      // Layers without this key add nothing.
      const std::string* value = layer.file.get("Context", key);
      if (value == nullptr) continue;
      for (const auto& item : split_key_list(*value)) {
        const std::string_view bare = without_negation(item);
        // Items are identified by key and name without the filesystem suffix, so "!home" in an
        // override removes an earlier "home:ro".
        const std::string_view name = key == "filesystems" ? filesystem_name(bare).first : bare;
        const auto id = std::make_pair(std::string(key), std::string(name));
        if (item.front() == '!') granted.erase(id);
        else granted[id] = {meaning(key, item).limited, layer.origin};
      }
    }
  }
  std::vector<StaticGrant> out;
  // Categories are visited in table order, and portal categories are skipped because they come
  // from the permission store.
  for (const auto& category : linux_permission_categories()) {
    if (category.store) continue;
    bool any = false, all_limited = true, all_system = true;
    for (const auto& [id, state] : granted) {
      // Example: "home:ro" from the metadata and "xdg-download" from the user's override both
      // count for "files"; the grant is limited only if both are read-only, and system only if
      // both came from the system override.
      if (meaning(id.first, id.second).category != category.id) continue;
      any = true;
      all_limited = all_limited && state.limited;
      all_system = all_system && state.origin == LayerOrigin::SystemOverride;
    }
    if (any) out.push_back({category.id, all_limited, all_system});
  }
  return out;
}

}  // namespace vornix

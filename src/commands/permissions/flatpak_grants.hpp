#pragma once
// A Flatpak app's static permissions: what its metadata's [Context] grants, as the overrides
// narrow or widen it, sorted into the static categories. Layers apply in order (the metadata,
// then the system's overrides, then the user's); "!item" takes back what an earlier layer gave.
#include <string>
#include <string_view>
#include <vector>

#include "platform/flatpak_key_file.hpp"

namespace vornix {

enum class LayerOrigin { Metadata, SystemOverride, UserOverride };

struct ContextLayer {
  FlatpakKeyFile file;
  LayerOrigin origin = LayerOrigin::Metadata;
};

struct StaticGrant {
  std::string category;
  bool limited = false;  // every item granting it is partial (read-only files, some devices, X11 fallback)
  bool system = false;   // only the system's overrides grant it
};

// The static category a [Context] list item belongs to ("filesystems", "home:ro" → "files"),
// ignoring a leading "!"; empty for items that open nothing sensitive (wayland, dri, network…).
std::string_view static_category(std::string_view key, std::string_view item);

// The granted static categories, in category-table order.
std::vector<StaticGrant> static_grants(const std::vector<ContextLayer>& layers);

// The keys of [Context] that carry static grants.
inline constexpr std::string_view kContextKeys[] = {"filesystems", "devices", "sockets"};

}  // namespace vornix

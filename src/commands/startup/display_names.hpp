#pragma once
// Readable names for startup items: the owning application's name when the item lies in or
// runs from a bundle, else a tidied form of its label.
#include <optional>
#include <string>
#include <string_view>

#include "commands/startup/startup_item.hpp"

namespace vornix {

// Fills display_name and app_path from name, path and detail.
void humanized(StartupItem& item);

// The text up to and including the ".app" of its first ".app/", or the whole text when it ends
// with ".app"; case-sensitive.
std::optional<std::string> app_bundle_of(std::string_view text);

// "com.example.SyncHelper" → "Example"; "tools.SyncHelper" → "Sync".
std::string prettify_label(std::string_view label);

// Drops one trailing "Helper", "Agent", ... (and the separators before it) when something is left.
std::string strip_helper_suffix(std::string_view text);

// The first character upper-cased (full Unicode mapping), the rest unchanged.
std::string title_case(std::string_view text);

}  // namespace vornix

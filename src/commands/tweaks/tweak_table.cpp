#include "commands/tweaks/tweak_table.hpp"

namespace vornix {
namespace {

TweakDef def(TweakKind kind, std::string id, std::string group, std::string domain, std::string key) {
  TweakDef d;
  d.kind = kind;
  d.id = std::move(id);
  d.group = std::move(group);
  d.domain = std::move(domain);
  d.key = std::move(key);
  return d;
}

TweakDef boolean(std::string id, std::string group, std::string domain, std::string key, bool on,
                 std::optional<std::string> restart) {
  TweakDef d = def(TweakKind::Bool, std::move(id), std::move(group), std::move(domain), std::move(key));
  d.on_bool = on;
  d.restart = std::move(restart);
  return d;
}

}  // namespace

const std::vector<TweakDef>& tweak_table() {
  static const std::vector<TweakDef> table = [] {
    std::vector<TweakDef> t;
    TweakDef jpg = def(TweakKind::String, "screenshot-jpg", "screenshots", "com.apple.screencapture", "type");
    jpg.on_text = "jpg";
    jpg.off_text = "png";
    jpg.restart = "SystemUIServer";
    t.push_back(jpg);
    t.push_back(boolean("screenshot-no-shadow", "screenshots", "com.apple.screencapture", "disable-shadow", true,
                        "SystemUIServer"));
    t.push_back(boolean("finder-hidden-files", "finder", "com.apple.finder", "AppleShowAllFiles", true, "Finder"));
    t.push_back(boolean("finder-all-extensions", "finder", "NSGlobalDomain", "AppleShowAllExtensions", true, "Finder"));
    t.push_back(boolean("finder-path-in-title", "finder", "com.apple.finder", "_FXShowPosixPathInTitle", true, "Finder"));
    TweakDef library = def(TweakKind::HiddenFlag, "finder-show-library", "finder", "", "");
    library.home_relative = "Library";
    library.restart = "Finder";
    t.push_back(library);
    t.push_back(boolean("dock-autohide", "dock", "com.apple.dock", "autohide", true, "Dock"));
    TweakDef instant = def(TweakKind::Float, "dock-instant", "dock", "com.apple.dock", "autohide-delay");
    instant.on_number = 0;
    instant.restart = "Dock";
    t.push_back(instant);
    t.push_back(boolean("dock-active-only", "dock", "com.apple.dock", "static-only", true, "Dock"));
    t.push_back(boolean("no-window-animations", "general", "NSGlobalDomain", "NSAutomaticWindowAnimationsEnabled",
                        false, std::nullopt));
    t.push_back(boolean("expand-save-dialog", "general", "NSGlobalDomain", "NSNavPanelExpandedStateForSaveMode", true,
                        std::nullopt));
    t.push_back(boolean("key-repeat", "general", "NSGlobalDomain", "ApplePressAndHoldEnabled", false, std::nullopt));
    return t;
  }();
  return table;
}

const TweakDef* find_tweak(std::string_view id) {
  for (const auto& d : tweak_table())
    if (d.id == id) return &d;
  return nullptr;
}

}  // namespace vornix

/*
 * Defines the fixed tweak tables: a macOS one of `defaults` keys plus one hidden-flag entry, and a
 * Linux one of GSettings keys. Each table is a function-local static built on first call, so
 * find_tweak's pointers into it stay valid for the program's life. Lookup is by exact id, first
 * match, and any platform other than macOS gets the Linux table.
 */
#include "commands/tweaks/tweak_table.hpp"

namespace vornix {
namespace {

// Sets only the fields every kind shares; callers fill in the kind-specific ones.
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
    // A string tweak: on writes "jpg", off writes "png", and SystemUIServer is restarted after
    // either.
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
    // Has no domain or key: it acts on the hidden flag of $HOME/Library.
    TweakDef library = def(TweakKind::HiddenFlag, "finder-show-library", "finder", "", "");
    library.home_relative = "Library";
    library.restart = "Finder";
    t.push_back(library);
    t.push_back(boolean("dock-autohide", "dock", "com.apple.dock", "autohide", true, "Dock"));
    // A float tweak: on writes an autohide delay of 0, and off deletes the key.
    TweakDef instant = def(TweakKind::Float, "dock-instant", "dock", "com.apple.dock", "autohide-delay");
    instant.on_number = 0;
    instant.restart = "Dock";
    t.push_back(instant);
    t.push_back(boolean("dock-active-only", "dock", "com.apple.dock", "static-only", true, "Dock"));
    // on is false here, so enabling this tweak writes false to the animations key.
    t.push_back(boolean("no-window-animations", "general", "NSGlobalDomain", "NSAutomaticWindowAnimationsEnabled",
                        false, std::nullopt));
    t.push_back(boolean("expand-save-dialog", "general", "NSGlobalDomain", "NSNavPanelExpandedStateForSaveMode", true,
                        std::nullopt));
    // Inverted the same way: key-repeat is on when press-and-hold is false.
    t.push_back(boolean("key-repeat", "general", "NSGlobalDomain", "ApplePressAndHoldEnabled", false, std::nullopt));
    return t;
  }();
  return table;
}

namespace {

TweakDef gsettings(std::string id, std::string group, std::vector<GSetting> keys) {
  TweakDef d = def(TweakKind::Gsettings, std::move(id), std::move(group), "", "");
  d.gsettings = std::move(keys);
  return d;
}

// A boolean key: on writes `on`, off its opposite.
GSetting flag(std::string schema, std::string key, bool on) {
  // Builds schema, key, on text and off text: flag(s, k, false) writes "false" to switch on and
  // "true" to switch off.
  return {std::move(schema), std::move(key), on ? "true" : "false", std::string(on ? "false" : "true")};
}

}  // namespace

// Tweaks with two keys, such as files-hidden for the GTK 3 and GTK 4 file choosers, are on only
// when every readable key holds its on value. They still apply when one schema is missing.
// window-buttons and old-files-age have no off value, so switching off resets them to the schema
// default. "uint32 30" is compared as a GValue, so "30" read back also matches.
const std::vector<TweakDef>& linux_tweak_table() {
  // GNOME's keys: GTK 3's and GTK 4's file choosers (which Files reads too), the desktop's
  // interface, window manager, touchpad and privacy schemas. Changes apply live: nothing restarts.
  static const std::vector<TweakDef> table = {
      gsettings("files-hidden", "files",
                {flag("org.gtk.gtk4.Settings.FileChooser", "show-hidden", true),
                 flag("org.gtk.Settings.FileChooser", "show-hidden", true)}),
      gsettings("files-folders-first", "files",
                {flag("org.gtk.gtk4.Settings.FileChooser", "sort-directories-first", true),
                 flag("org.gtk.Settings.FileChooser", "sort-directories-first", true)}),
      gsettings("files-location-entry", "files",
                {flag("org.gnome.nautilus.preferences", "always-use-location-entry", true)}),
      gsettings("no-animations", "desktop", {flag("org.gnome.desktop.interface", "enable-animations", false)}),
      gsettings("no-hot-corner", "desktop", {flag("org.gnome.desktop.interface", "enable-hot-corners", false)}),
      gsettings("battery-percentage", "desktop",
                {flag("org.gnome.desktop.interface", "show-battery-percentage", true)}),
      gsettings("clock-seconds", "desktop", {flag("org.gnome.desktop.interface", "clock-show-seconds", true)}),
      gsettings("clock-weekday", "desktop", {flag("org.gnome.desktop.interface", "clock-show-weekday", true)}),
      gsettings("window-buttons", "windows",
                {{"org.gnome.desktop.wm.preferences", "button-layout", "'appmenu:minimize,maximize,close'",
                  std::nullopt}}),
      gsettings("center-new-windows", "windows", {flag("org.gnome.mutter", "center-new-windows", true)}),
      gsettings("tap-to-click", "input", {flag("org.gnome.desktop.peripherals.touchpad", "tap-to-click", true)}),
      gsettings("auto-empty-trash", "privacy",
                {flag("org.gnome.desktop.privacy", "remove-old-trash-files", true),
                 {"org.gnome.desktop.privacy", "old-files-age", "uint32 30", std::nullopt}}),
      gsettings("forget-recent-files", "privacy",
                {flag("org.gnome.desktop.privacy", "remember-recent-files", false)}),
  };
  return table;
}

const std::vector<TweakDef>& tweak_table(Platform platform) {
  // Any platform other than Macos selects the Linux table.
  return platform == Platform::Macos ? tweak_table() : linux_tweak_table();
}

const TweakDef* find_tweak(Platform platform, std::string_view id) {
  // Linear search returning the first entry with this id; nothing for an unknown id.
  for (const auto& d : tweak_table(platform))
    if (d.id == id) return &d;
  return nullptr;
}

// Defaults to the macOS table.
const TweakDef* find_tweak(std::string_view id) { return find_tweak(Platform::Macos, id); }

}  // namespace vornix

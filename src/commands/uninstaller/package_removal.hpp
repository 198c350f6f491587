#pragma once
// Removing a Linux application that a package system installed. The program never runs as
// root: what needs administrator rights is handed to the system's own authorisation (PackageKit,
// Flatpak's system helper, snapd, else pkexec), which asks the user. Every tool runs with a fixed
// argument vector and an identifier checked for its shape first, never through a shell.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.hpp"
#include "base/result.hpp"
#include "platform/process.hpp"

namespace vornix {

using Argv = std::vector<std::string>;

// The inventory's kinds of Linux application.
// Local: a system entry no package owns, which nothing here can remove.
enum class AppKind { Deb, FlatpakUser, FlatpakSystem, Snap, AppImage, User, Local };
// "deb", "flatpak-user", "flatpak-system", "snap", "appimage", "user", "local"; nothing for
// another text.
std::optional<AppKind> parse_app_kind(std::string_view kind);
// Whether the kind's program is removed by its package system rather than moved to the Trash
// (a local entry is neither).
bool is_package_kind(AppKind kind);

// Identifier shapes, checked before any tool sees one.
bool is_flatpak_id(std::string_view id);         // three or more dot-separated names
bool is_snap_name(std::string_view name);        // snap name, with an optional "_<instance key>"
bool is_debian_package(std::string_view name);  // Debian package name, with an optional ":<arch>"

// The name the package system knows the application by: `package` when the inventory gave one
// (checked for the kind's shape), else the Flatpak id (the entry's X-Flatpak, else `bundle_id`),
// the snap's instance name, or the Debian package owning the entry file (dpkg-query -S).
Result<std::string> package_target(AppKind kind, const std::filesystem::path& app_path, const std::string& bundle_id,
                                   const std::string& package = {});

// The packages `apt-get -s remove <pkg>` says would go ("Remv <name> [...]" lines), in order.
std::vector<std::string> parse_apt_removals(std::string_view simulation);

// What removing the application would take with it, for the page to show before it asks.
struct RemovalPreview {
  std::string kind;
  std::string target;                 // the package, Flatpak id or snap name
  std::vector<std::string> packages;  // what goes: for a Debian package, every package apt names
  bool needs_authorisation = false;   // the system will ask for an administrator's password
};
Json to_json(const RemovalPreview& p);
Result<RemovalPreview> preview_removal(AppKind kind, const std::filesystem::path& app_path, const std::string& bundle_id,
                                       const std::string& package = {});

// Runs the removal of `target` for `kind`: nullopt once removed, else the error in words
// ("Action annulée." when the authorisation was dismissed; the missing tool named plainly).
std::optional<std::string> remove_package(AppKind kind, const std::string& target);

}  // namespace vornix

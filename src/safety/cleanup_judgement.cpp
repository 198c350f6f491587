// The cleanup rule's judgement of a resolved path: inside one of the cleanable folders of the
// home directory (never the folder itself), or an application bundle in an application folder.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "lib/path_text.hpp"
#include "safety/policy.hpp"

namespace vornix {
namespace {

constexpr std::array<std::string_view, 18> kWhitelistRoots = {
    "Library/Caches",
    "Library/Logs",
    ".Trash",
    "Downloads",
    "Library/Application Support",
    "Library/Preferences",
    "Library/Containers",
    "Library/Saved Application State",
    "Library/LaunchAgents",
    "Library/Developer/Xcode/DerivedData",
    ".npm/_cacache",
    "Library/Caches/Homebrew",
    "Library/Developer/Xcode/iOS DeviceSupport",
    "Library/Developer/Xcode/watchOS DeviceSupport",
    "Library/Developer/Xcode/tvOS DeviceSupport",
    "Library/Developer/CoreSimulator/Caches",
    "Library/Developer/CoreSimulator/Devices",
    "Library/Developer/Xcode/Archives",
};

// Components as the comparisons see them: repeated separators and inner "." dropped.
std::vector<std::string> components(const std::filesystem::path& p) {
  std::vector<std::string> out;
  for (const auto& c : p) {
    const std::string& s = c.native();
    if (s.empty()) continue;
    if (s == "." && !out.empty()) continue;
    out.push_back(s);
  }
  return out;
}

bool is_app_bundle_in_app_folder(const std::filesystem::path& path, const std::filesystem::path& home) {
  std::vector<std::string> parts = components(path);
  if (parts.size() < 2) return false;
  const std::string& last = parts.back();
  if (last == "." || last == "..") return false;
  if (!is_valid_utf8(last) || last.size() < 4 || last.compare(last.size() - 4, 4, ".app") != 0) return false;
  std::filesystem::path parent;
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) parent /= parts[i];
  return path_equal(parent, "/Applications") || path_equal(parent, "/Applications/Utilities") ||
         path_equal(parent, home / "Applications");
}

bool has_parent_step(const std::filesystem::path& path) {
  for (const auto& c : path)
    if (c.native() == "..") return true;
  return false;
}

}  // namespace

std::optional<std::string> is_path_allowed(const std::filesystem::path& path, const std::filesystem::path& home) {
  if (auto refused = blocklist_check(path, home)) return refused;
  const std::string text = path_text(path);
  // Comparisons are by components, so a ".." could walk out of a cleanable folder while still
  // matching it; resolved paths never have one.
  if (has_parent_step(path)) return "Refused: path is not within any whitelisted location: " + text;
  for (std::string_view root : kWhitelistRoots) {
    if (path_equal(path, home / std::filesystem::path(root)))
      return "Refused: path is a whitelist root folder itself, not its contents (~/" + std::string(root) + "): " + text;
  }
  if (is_app_bundle_in_app_folder(path, home)) return std::nullopt;
  for (std::string_view root : kWhitelistRoots) {
    if (path_starts_with(path, home / std::filesystem::path(root))) return std::nullopt;
  }
  return "Refused: path is not within any whitelisted location: " + text;
}

std::optional<std::filesystem::path> cleanup_region(const std::filesystem::path& path,
                                                    const std::filesystem::path& home) {
  if (is_path_allowed(path, home)) return std::nullopt;
  if (is_app_bundle_in_app_folder(path, home)) return path.parent_path();
  for (std::string_view root : kWhitelistRoots) {
    if (path_starts_with(path, home / std::filesystem::path(root))) return home / std::filesystem::path(root);
  }
  return std::nullopt;
}

}  // namespace vornix

// The shared blocklist: Time Machine places, protected system locations and protected places in
// the home folder. It is checked before every admission rule and by the duplicate finder.
#include <array>
#include <string>
#include <string_view>

#include "lib/path_text.hpp"
#include "safety/policy.hpp"

namespace vornix {
namespace {

constexpr std::array<std::string_view, 3> kTimeMachineMarkers = {
    ".MobileBackups", "/Volumes/.timemachine", "com.apple.TimeMachine"};

constexpr std::array<std::string_view, 5> kSystemLocations = {"/System", "/usr", "/bin", "/sbin", "/private/var"};

// The data volume of a sealed system lives below /System but holds the user's own files.
constexpr std::string_view kSystemDataVolume = "/System/Volumes/Data";

constexpr std::array<std::string_view, 4> kProtectedHome = {
    "Library/Mail", "Pictures/Photos Library.photoslibrary", "Library/Mobile Documents", "Library/CloudStorage"};

}  // namespace

std::optional<std::string> blocklist_check(const std::filesystem::path& path, const std::filesystem::path& home) {
  const std::string text = path_text(path);
  for (std::string_view marker : kTimeMachineMarkers) {
    if (text.find(marker) != std::string::npos)
      return "Refused: path is a Time Machine / snapshot location (" + std::string(marker) + "): " + text;
  }
  for (std::string_view loc : kSystemLocations) {
    const std::filesystem::path s(loc);
    if (!path_starts_with(path, s)) continue;
    if (loc == "/System" && path_starts_with(path, std::filesystem::path(kSystemDataVolume))) continue;
    return "Refused: path is inside a protected system location (" + std::string(loc) + "): " + text;
  }
  for (std::string_view rel : kProtectedHome) {
    if (path_starts_with(path, home / std::filesystem::path(rel)))
      return "Refused: path is inside a protected location (~/" + std::string(rel) + "): " + text;
  }
  return std::nullopt;
}

bool is_blocked(const std::filesystem::path& path) {
  Result<std::filesystem::path> home = home_dir();
  // Without a home folder the system protections still hold; the home ones look nowhere real.
  const std::filesystem::path h = home ? *home : std::filesystem::path("/dev/null");
  return blocklist_check(path, h).has_value();
}

}  // namespace vornix

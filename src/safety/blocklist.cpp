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

namespace {

// Which rule blocks the raw path, if any: the message pieces of the refusal.
struct Block {
  enum class Kind { TimeMachine, System, Home } kind;
  std::string_view item;
};

std::optional<Block> find_block(std::string_view path, std::string_view home) {
  // The markers are plain ASCII, which the readable form of a path keeps byte for byte.
  for (std::string_view marker : kTimeMachineMarkers)
    if (path.find(marker) != std::string_view::npos) return Block{Block::Kind::TimeMachine, marker};
  for (std::string_view loc : kSystemLocations) {
    if (!path_starts_with_parts(path, {loc})) continue;
    if (loc == "/System" && path_starts_with_parts(path, {kSystemDataVolume})) continue;
    return Block{Block::Kind::System, loc};
  }
  for (std::string_view rel : kProtectedHome)
    if (path_starts_with_parts(path, {home, rel})) return Block{Block::Kind::Home, rel};
  return std::nullopt;
}

}  // namespace

std::optional<std::string> blocklist_check(const std::filesystem::path& path, const std::filesystem::path& home) {
  const auto block = find_block(path.native(), home.native());
  if (!block) return std::nullopt;
  const std::string text = path_text(path);
  const std::string item(block->item);
  switch (block->kind) {
    case Block::Kind::TimeMachine:
      return "Refused: path is a Time Machine / snapshot location (" + item + "): " + text;
    case Block::Kind::System:
      return "Refused: path is inside a protected system location (" + item + "): " + text;
    case Block::Kind::Home:
      break;
  }
  return "Refused: path is inside a protected location (~/" + item + "): " + text;
}

std::string blocklist_home() {
  Result<std::filesystem::path> home = home_dir();
  // Without a home folder the system protections still hold; the home ones look nowhere real.
  return home ? home->native() : std::string("/dev/null");
}

bool is_blocked(const std::filesystem::path& path) { return is_blocked_in(path.native(), blocklist_home()); }

bool is_blocked_in(std::string_view path, std::string_view home) { return find_block(path, home).has_value(); }

}  // namespace vornix

// The shared blocklist: Time Machine places, protected system locations and protected places in
// the home folder, from the profile's tables. It is checked before every admission rule and by
// the duplicate finder.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "base/path_text.hpp"
#include "safety/policy.hpp"

namespace vornix {
namespace {

// Snapshot places of a Mac's backups; no other system uses these names, so they are refused in
// every profile.
constexpr std::array<std::string_view, 3> kTimeMachineMarkers = {
    ".MobileBackups", "/Volumes/.timemachine", "com.apple.TimeMachine"};

// Which rule blocks the raw path, if any: the message pieces of the refusal.
struct Block {
  enum class Kind { TimeMachine, System, Home } kind;
  std::string item;
};

// The first name below "/" when it starts with `prefix` ("/lib64/x" for "lib").
bool top_name_starts_with(std::string_view path, std::string_view prefix) {
  if (path.empty() || path.front() != '/') return false;
  std::size_t i = 0;
  while (i < path.size() && path[i] == '/') ++i;
  return path.compare(i, prefix.size(), prefix) == 0;
}

std::optional<Block> find_block(std::string_view path, std::string_view home, const SafetyTables& t) {
  // The markers are plain ASCII, which the readable form of a path keeps byte for byte.
  for (std::string_view marker : kTimeMachineMarkers)
    if (path.find(marker) != std::string_view::npos) return Block{Block::Kind::TimeMachine, std::string(marker)};
  bool excepted = false;
  for (const std::string& e : t.system_exceptions) excepted = excepted || path_starts_with_parts(path, {e});
  if (!excepted) {
    for (const std::string& loc : t.system_locations)
      if (path_starts_with_parts(path, {loc})) return Block{Block::Kind::System, loc};
    for (const std::string& prefix : t.system_prefixes)
      if (top_name_starts_with(path, prefix)) return Block{Block::Kind::System, "/" + prefix + "*"};
  }
  for (const std::string& rel : t.protected_home)
    if (path_starts_with_parts(path, {home, rel})) return Block{Block::Kind::Home, rel};
  return std::nullopt;
}

}  // namespace

std::optional<std::string> blocklist_check(const std::filesystem::path& path, const std::filesystem::path& home,
                                           const SafetyTables& tables) {
  const auto block = find_block(path.native(), home.native(), tables);
  if (!block) return std::nullopt;
  const std::string text = path_text(path);
  switch (block->kind) {
    case Block::Kind::TimeMachine:
      return "Refused: path is a Time Machine / snapshot location (" + block->item + "): " + text;
    case Block::Kind::System:
      return "Refused: path is inside a protected system location (" + block->item + "): " + text;
    case Block::Kind::Home:
      break;
  }
  return "Refused: path is inside a protected location (~/" + block->item + "): " + text;
}

std::string blocklist_home() {
  Result<std::filesystem::path> home = home_dir();
  // Without a home folder the system protections still hold; the home ones look nowhere real.
  return home ? home->native() : std::string("/dev/null");
}

bool is_blocked(const std::filesystem::path& path, Platform platform) {
  const std::string home = blocklist_home();
  return is_blocked_in(path.native(), home, safety_tables(platform, home));
}

bool is_blocked_in(std::string_view path, std::string_view home, const SafetyTables& tables) {
  return find_block(path, home, tables).has_value();
}

std::size_t blocklist_rows_depth(std::string_view home, const SafetyTables& t) {
  std::size_t deepest = t.system_prefixes.empty() ? 0 : 2;  // "/" and the top-level name
  for (const auto* rows : {&t.system_locations, &t.system_exceptions})
    for (const std::string& row : *rows) deepest = std::max(deepest, path_component_count(row));
  const std::size_t home_depth = path_component_count(home);
  for (const std::string& rel : t.protected_home) deepest = std::max(deepest, home_depth + path_component_count(rel));
  // The one marker with a "/" spans two names; it is matched wherever it occurs, at any depth.
  return deepest;
}

bool blocked_by_last_names(std::string_view parent_name, std::string_view name) {
  // Every marker lies within two adjacent names, so one that the parent's path did not hold
  // must end in the new name.
  std::string tail;
  tail.reserve(parent_name.size() + name.size() + 2);
  tail.append("/").append(parent_name).append("/").append(name);
  for (std::string_view marker : kTimeMachineMarkers)
    if (tail.find(marker) != std::string::npos) return true;
  return false;
}

}  // namespace vornix

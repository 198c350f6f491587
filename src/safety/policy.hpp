#pragma once
// The path safety policy: one blocklist and three admission rules over the tables of a platform
// profile. Nothing leaves its place except through here. Every refusal starts with "Refused: ".
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "platform/home_dir.hpp"
#include "safety/safety_tables.hpp"

namespace vornix {

// nullopt when the path passes; otherwise the refusal text.
std::optional<std::string> blocklist_check(const std::filesystem::path& path, const std::filesystem::path& home,
                                           const SafetyTables& tables);
// True when blocklist_check refuses the path (home from HOME, "/dev/null" when unset).
bool is_blocked(const std::filesystem::path& path, Platform platform);
// The home folder is_blocked measures against, and the same test on raw path bytes with that
// home given, for walks that test many paths.
std::string blocklist_home();
bool is_blocked_in(std::string_view path, std::string_view home, const SafetyTables& tables);
// For walks that go deep: past this many path components no table row can newly match, so a
// path whose parent passed is_blocked_in is blocked only by backup markers in its last names,
// which blocked_by_last_names answers from the parent's own name and the new name alone.
std::size_t blocklist_rows_depth(std::string_view home, const SafetyTables& tables);
bool blocked_by_last_names(std::string_view parent_name, std::string_view name);
// The cleanup rule's judgement of a resolved path: nullopt admits, otherwise the refusal.
std::optional<std::string> is_path_allowed(const std::filesystem::path& path, const std::filesystem::path& home,
                                           const SafetyTables& tables);
// For a path is_path_allowed admits: the root of the region that admits it (the application
// folder of a bundle or the folder holding a whole item, else the first cleanable folder that
// holds it).
std::optional<std::filesystem::path> cleanup_region(const std::filesystem::path& path, const std::filesystem::path& home,
                                                    const SafetyTables& tables);

enum class Rule { Cleanup, TreeSelection, FileSelection };

struct Admission {
  enum class Kind { Admit, Skip, Refuse } kind = Kind::Skip;
  std::filesystem::path to_trash;  // for Admit: the path the rule designates
  std::filesystem::path location;  // for Admit: where the item that moves lies (real folder, own name)
  std::filesystem::path region;    // for Admit: the root of the admitted region holding `location`
  std::string refusal;             // for Refuse
};

// Judges one path under a rule, against the canonical home and the tables made for it.
Admission admit(Rule rule, const std::filesystem::path& path, const std::filesystem::path& canonical_home,
                const SafetyTables& tables);

}  // namespace vornix

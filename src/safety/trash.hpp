#pragma once
// The only place the program removes files: batches judged by one admission rule, all or
// nothing for the policy, then handed to the system Trash facility in one call.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "lib/result.hpp"
#include "safety/policy.hpp"

namespace vornix {

// Each returns the moved paths (in order) as text, or as a file URI where the text would not be
// exact, or one error string. The paths are judged with the tables of `platform`.
using PathList = std::vector<std::filesystem::path>;
Result<std::vector<std::string>> move_to_trash(const PathList& paths, Platform platform);           // cleanup rule
Result<std::vector<std::string>> move_lens_to_trash(const PathList& paths, Platform platform);      // tree selection
Result<std::vector<std::string>> move_selected_to_trash(const PathList& paths, Platform platform);  // file selection

// The shared frame: the three operations above are this with their rule.
Result<std::vector<std::string>> trash_batch(Rule rule, const PathList& paths, Platform platform);

}  // namespace vornix

#pragma once
// The only place the program removes files: batches judged by one admission rule, all or
// nothing for the policy, then handed to the system Trash facility in one call.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/result.hpp"
#include "safety/policy.hpp"

namespace vornix {

// Each returns the moved paths (in order) as text, or as a file URI where the text would not be
// exact, or one error string. The paths are judged with the tables of `platform`.
using PathList = std::vector<std::filesystem::path>;
Result<std::vector<std::string>> move_to_trash(const PathList& paths, Platform platform);           // cleanup rule
Result<std::vector<std::string>> move_lens_to_trash(const PathList& paths, Platform platform);      // tree selection
Result<std::vector<std::string>> move_selected_to_trash(const PathList& paths, Platform platform);  // file selection

// What the cleanup rule would refuse in this batch (its first refusal), judged the way
// move_to_trash judges it but moving nothing: for work that must not start when the batch
// that follows it could not go.
std::optional<std::string> cleanup_refusal(const PathList& paths, Platform platform);

// The shared frame: the three operations above are this with their rule.
Result<std::vector<std::string>> trash_batch(Rule rule, const PathList& paths, Platform platform);

}  // namespace vornix

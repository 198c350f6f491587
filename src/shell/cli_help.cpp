/*
 * Builds the help texts of `vornix call` from command_table: argument keys and type names, the
 * aligned command list, one command's usage, and suggestions for a mistyped name. Each command
 * name is scored by edit distance to what was typed, and the score is capped at 1 when the name
 * contains it. Names within a length-based limit are kept, nearest first, at most three.
 */
#include "shell/cli_help.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "shell/command_table.hpp"

namespace vornix {
namespace {

// For example: "root?: string, minBytes?: integer, excludes?: string[]".
std::string args_inline(const CommandSpec& spec) {
  std::string out;
  for (const auto& a : spec.args) {
    if (!out.empty()) out += ", ";
    out += arg_key_text(a) + ": " + arg_type_text(a.type);
  }
  return out;
}

// Levenshtein distance kept in a single row; diag holds the previous row's value at j-1. "scan"
// against "scna" gives 2, because swapping two letters counts as two substitutions.
std::size_t edit_distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diag = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diag = up;
    }
  }
  return row[b.size()];
}

}  // namespace

std::string arg_type_text(ArgType type) {
  switch (type) {
    case ArgType::String:
    case ArgType::OptString:
    case ArgType::LooseString: return "string";
    case ArgType::Bool:
    case ArgType::OptBool: return "boolean";
    case ArgType::U64:
    case ArgType::OptU64:
    case ArgType::LooseInt: return "integer";
    case ArgType::Strings:
    case ArgType::OptStrings: return "string[]";
  }
  // Reached only for a value outside the listed enumerators.
  return "value";
}

std::string arg_key_text(const ArgSpec& arg) { return optional_arg_type(arg.type) ? arg.key + "?" : arg.key; }

std::string command_list_text() {
  std::size_t width = 0;
  for (const auto& c : command_table()) width = std::max(width, c.name.size());
  std::string out;
  for (const auto& c : command_table()) {
    const std::string args = args_inline(c);
    out += c.name;
    // Arguments start two columns past the longest name, so they line up. A command without
    // arguments gets no trailing spaces.
    if (!args.empty()) out += std::string(width + 2 - c.name.size(), ' ') + args;
    out += '\n';
  }
  return out;
}

std::string command_help_text(const CommandSpec& spec) {
  std::string out = "usage: vornix call " + spec.name;
  if (spec.args.empty()) return out + " [--events]\n\nThis command takes no arguments.\n";
  out += " '<json-object>' [--events]\n\narguments (keys of the JSON object; ? marks an optional one):\n";
  std::size_t width = 0;
  for (const auto& a : spec.args) width = std::max(width, arg_key_text(a).size());
  for (const auto& a : spec.args) {
    const std::string key = arg_key_text(a);
    // Keys are padded to the longest key plus two, so the type names line up.
    out += "  " + key + std::string(width + 2 - key.size(), ' ') + arg_type_text(a.type) + '\n';
  }
  return out;
}

std::vector<std::string> nearest_command_names(std::string_view name) {
  // A name that contains what was typed counts as close as a one-letter slip.
  const std::size_t limit = std::max<std::size_t>(2, name.size() / 3);
  std::vector<std::pair<std::size_t, std::string>> scored;
  for (const auto& c : command_table()) {
    std::size_t d = edit_distance(name, c.name);
    // An empty name is skipped here, because every name contains it.
    if (!name.empty() && c.name.find(name) != std::string::npos) d = std::min<std::size_t>(d, 1);
    if (d <= limit) scored.emplace_back(d, c.name);
  }
  // The stable sort keeps table order among names with equal scores.
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> out;
  for (std::size_t i = 0; i < scored.size() && i < 3; ++i) out.push_back(scored[i].second);
  return out;
}

std::string unknown_command_help(std::string_view name) {
  std::string out = unknown_command_text(name);
  const auto near = nearest_command_names(name);
  if (!near.empty()) {
    out += "; did you mean ";
    // Joins one, two or three names as "a", "a or b" and "a, b or c".
    for (std::size_t i = 0; i < near.size(); ++i) out += (i == 0 ? "" : i + 1 == near.size() ? " or " : ", ") + near[i];
    out += "?";
  }
  return out + "\n(`vornix call --list` lists every command)";
}

}  // namespace vornix

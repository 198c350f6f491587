#pragma once
// What `vornix call` says about itself: the command list, one command's arguments and the
// nearest names to a mistyped one. Everything is read from the command table, so the help
// cannot drift from what the dispatcher accepts.
#include <string>
#include <string_view>
#include <vector>

#include "command/command.hpp"

namespace vornix {

// "string", "boolean", "integer" or "string[]"; optional types read the same (see arg_key_text).
std::string arg_type_text(ArgType type);
// The key as listed: "root?" for an optional argument, "id" for a required one.
std::string arg_key_text(const ArgSpec& arg);

// One line per command: its name, then its arguments as "key: type", comma-separated.
std::string command_list_text();
// Usage and the arguments of one command.
std::string command_help_text(const CommandSpec& spec);

// Up to three command names closest to `name` (edit distance, or containing it), nearest first.
std::vector<std::string> nearest_command_names(std::string_view name);
// "command X not found" with the nearest names and where to find the list.
std::string unknown_command_help(std::string_view name);

}  // namespace vornix

#pragma once
// The dispatcher: matches a command name exactly, decodes the arguments by key and type, runs
// the body on the thread its class says, and answers with a JSON value or one JSON string.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "command/command.hpp"

namespace vornix {

struct Outcome {
  bool ok = false;
  Json value;  // the result; on failure a JSON string
};

using Responder = std::function<void(Outcome)>;

// True for the kinds that may be absent (Opt* and Loose*).
bool optional_arg_type(ArgType t);

// Decodes `args` against the declared arguments. On failure returns the error text naming the
// argument and the command.
Result<Args> decode_args(const CommandSpec& spec, const Json& args);

// The entry with this exact name (a table's names are unique), or null.
const CommandSpec* find_command_in(const std::vector<CommandSpec>& table, std::string_view name);

// Runs one entry on this thread (an interface command on the interface thread, waited for).
Outcome run_in_place(const CommandSpec& spec, const Json& args, const AppHandle& app);

// Starts a request over `table`. Returns false, without calling `respond`, when the name is
// unknown (the request is declined). `respond` is called exactly once otherwise, possibly before
// return.
bool dispatch_in(const std::vector<CommandSpec>& table, const AppHandle& app, std::string_view name,
                 const Json& args, Responder respond);

// The message for an unknown command.
std::string unknown_command_text(std::string_view name);

}  // namespace vornix

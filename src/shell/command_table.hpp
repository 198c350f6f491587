#pragma once
// Every command of the program in one table; the registry the dispatcher reads is that table
// followed by the window shell's plug-in calls.
#include <optional>
#include <string_view>
#include <vector>

#include "command/dispatch.hpp"

namespace vornix {

// The program's commands (what the command line and its help list).
const std::vector<CommandSpec>& command_table();
// A command or a plug-in call by name; nullptr when neither is known.
const CommandSpec* find_command(std::string_view name);

// The program's commands, then the plug-in calls.
const std::vector<CommandSpec>& command_registry();

// Starts a request over the registry. Returns false, without calling `respond`, when the name is unknown (the
// request is declined). `respond` is called exactly once otherwise, possibly before return.
bool dispatch(const AppHandle& app, std::string_view name, const Json& args, Responder respond);

// Dispatches and waits for the answer; nullopt when the command is unknown.
std::optional<Outcome> invoke_and_wait(const AppHandle& app, std::string_view name, const Json& args);

}  // namespace vornix

#pragma once
// Every command of the program in one table, and the calls that dispatch over it.
#include <optional>
#include <string_view>
#include <vector>

#include "command/dispatch.hpp"

namespace vornix {

const std::vector<CommandSpec>& command_table();
const CommandSpec* find_command(std::string_view name);

// Starts a request. Returns false, without calling `respond`, when the name is unknown (the
// request is declined). `respond` is called exactly once otherwise, possibly before return.
bool dispatch(const AppHandle& app, std::string_view name, const Json& args, Responder respond);

// Dispatches and waits for the answer; nullopt when the command is unknown.
std::optional<Outcome> invoke_and_wait(const AppHandle& app, std::string_view name, const Json& args);

}  // namespace vornix

/*
 * Declares the commands that list and delete unused runtimes.
 */
#pragma once
#include "command/command.hpp"

namespace vornix {

Result<Json> list_sim_runtimes_command(const Args& args, const AppHandle& app);
Result<Json> delete_sim_runtimes_command(const Args& args, const AppHandle& app);

}  // namespace vornix

/*
 * Declares the commands that record and report reclaimed-space totals.
 */
#pragma once
#include "command/command.hpp"

namespace vornix {

Result<Json> record_cleaned_command(const Args& args, const AppHandle& app);
Result<Json> get_cleaned_stats_command(const Args& args, const AppHandle& app);

}  // namespace vornix

/*
 * Declares the maintenance command entry points, each taking the parsed command arguments and the
 * application handle and returning a JSON result or an error.
 */
#pragma once
#include "command/command.hpp"

namespace vornix {

Result<Json> purge_ram_command(const Args& args, const AppHandle& app);
Result<Json> reclaim_memory_command(const Args& args, const AppHandle& app);
Result<Json> flush_dns_command(const Args& args, const AppHandle& app);
Result<Json> reindex_spotlight_command(const Args& args, const AppHandle& app);
Result<Json> rebuild_font_cache_command(const Args& args, const AppHandle& app);
Result<Json> refresh_app_menu_command(const Args& args, const AppHandle& app);

}  // namespace vornix

#include "commands/maintenance/commands.hpp"

#include "commands/maintenance/admin_script.hpp"
#include "commands/maintenance/reclaim_memory.hpp"
#include "lib/try.hpp"

namespace vornix {
namespace {

Result<Json> as_json(Result<std::string> r) {
  return Json(TRY(std::move(r)));
}

}  // namespace

Result<Json> purge_ram_command(const Args&, const AppHandle&) { return as_json(purge_ram()); }
Result<Json> reclaim_memory_command(const Args&, const AppHandle&) { return Json(reclaim_memory()); }
Result<Json> flush_dns_command(const Args&, const AppHandle&) { return as_json(flush_dns()); }
Result<Json> reindex_spotlight_command(const Args&, const AppHandle&) { return as_json(reindex_spotlight()); }

}  // namespace vornix

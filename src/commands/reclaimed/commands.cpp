/*
 * Exposes the reclaimed-space totals as commands: one adds a removal's bytes and items and returns
 * the new totals, the other only reads them.
 */
#include "commands/reclaimed/commands.hpp"

#include "base/try.hpp"
#include "commands/reclaimed/cleaned_stats.hpp"

namespace vornix {

Result<Json> record_cleaned_command(const Args& args, const AppHandle&) {
  auto s = TRY(record_cleaned(args.u64("bytes"), args.u64("items")));
  return to_json(s);
}

Result<Json> get_cleaned_stats_command(const Args&, const AppHandle&) {
  auto s = TRY(get_cleaned_stats());
  return to_json(s);
}

}  // namespace vornix

#pragma once
// The smart scan's progress broadcast.
#include <cstdint>
#include <string>

#include "command/command.hpp"

namespace vornix {

// Broadcasts one "scan://progress" event ({"category","itemsScanned","bytes","done"}).
void emit_progress(const AppHandle& app, const std::string& category, std::uint64_t items_scanned,
                   std::uint64_t bytes, bool done);

}  // namespace vornix

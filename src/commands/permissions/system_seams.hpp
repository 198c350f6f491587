#pragma once
// The Full Disk Access answer the permissions listing depends on: a narrow stand-in until the
// shared probe is available to this module.

namespace vornix {

// Whether the program can read the files that only Full Disk Access opens (under HOME).
bool permissions_fda_probe();

}  // namespace vornix

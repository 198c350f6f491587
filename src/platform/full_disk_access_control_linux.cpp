/*
 * Linux keeps no Full Disk Access control, so this reports none.
 */
#include "platform/full_disk_access_control.hpp"

namespace vornix {

bool has_full_disk_access_control() { return false; }

}  // namespace vornix

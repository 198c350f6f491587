/*
 * Names the system copy by absolute path, bypassing any PATH lookup.
 */
#include "platform/tccutil.hpp"

namespace vornix {

std::string tccutil_program() { return "/usr/bin/tccutil"; }

}  // namespace vornix

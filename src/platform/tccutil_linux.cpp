/*
 * Returns the bare name, so the program is found through PATH.
 */
#include "platform/tccutil.hpp"

namespace vornix {

std::string tccutil_program() { return "tccutil"; }

}  // namespace vornix

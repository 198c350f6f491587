#pragma once
// The privacy-permission reset tool. macOS: the system's own copy by absolute path, so nothing
// earlier on PATH can stand in for it. Other systems have no system copy: the name is looked
// up on PATH, which is where a port or a test puts its own.
#include <string>

namespace vornix {

std::string tccutil_program();

}  // namespace vornix

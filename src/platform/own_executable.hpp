#pragma once
#include <string>

namespace vornix {

// The path of the running program, for starting it again; "vornix" when it cannot be read.
std::string own_executable();

}  // namespace vornix

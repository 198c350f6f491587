#pragma once
#include <string_view>

namespace vornix {

// Disk images and packages: the name ends in ".dmg", ".pkg", ".iso" or ".img", ASCII letters
// compared without case.
bool is_installer_file(std::string_view name);

}  // namespace vornix

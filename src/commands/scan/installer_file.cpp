/*
 * Tells disk images and packages apart from other files by the name's ending alone.
 */
#include "commands/scan/installer_file.hpp"

#include "lib/text_case.hpp"

namespace vornix {

bool is_installer_file(std::string_view name) {
  for (std::string_view ext : {".dmg", ".pkg", ".iso", ".img"})
    if (name.size() >= ext.size() && ascii_iequal(name.substr(name.size() - ext.size()), ext)) return true;
  return false;
}

}  // namespace vornix

#include "commands/scan/installer_file.hpp"

#include <string>

namespace vornix {

bool is_installer_file(std::string_view name) {
  std::string lower(name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (std::string_view ext : {".dmg", ".pkg", ".iso", ".img"})
    if (lower.size() >= ext.size() && lower.compare(lower.size() - ext.size(), ext.size(), ext) == 0) return true;
  return false;
}

}  // namespace vornix

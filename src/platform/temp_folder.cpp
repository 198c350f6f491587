/*
 * mkdtemp fills the six trailing X characters in place and creates the folder, so the filled
 * template is the result.
 */
#include "platform/temp_folder.hpp"

#include <stdlib.h>

namespace vornix {

std::optional<std::filesystem::path> make_temp_folder(const std::filesystem::path& parent, const std::string& prefix) {
  std::string tmpl = (parent / (prefix + "XXXXXX")).string();
  if (::mkdtemp(tmpl.data()) == nullptr) return std::nullopt;
  return std::filesystem::path(tmpl);
}

}  // namespace vornix

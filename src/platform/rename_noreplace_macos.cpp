/*
 * Renames with renamex_np and RENAME_EXCL, which fails with EEXIST rather than replace the
 * destination.
 */
#include "platform/rename_noreplace.hpp"

#include <stdio.h>

#include <cerrno>

namespace vornix {

int rename_noreplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::renamex_np(from.c_str(), to.c_str(), RENAME_EXCL) == 0 ? 0 : errno;
}

}  // namespace vornix

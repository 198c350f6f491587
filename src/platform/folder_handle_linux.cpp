#include "platform/folder_handle.hpp"

#include <fcntl.h>

namespace vornix {

// A path-only descriptor: the folder need not be readable, only searchable.
int open_folder_handle(const char* path) { return ::open(path, O_PATH | O_DIRECTORY | O_CLOEXEC); }

}  // namespace vornix

#include "platform/folder_handle.hpp"

#include <fcntl.h>

namespace vornix {

// The system has no path-only descriptor: the folder must be readable.
int open_folder_handle(const char* path) { return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

}  // namespace vornix

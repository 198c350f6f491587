/*
 * On Linux, memfd_create makes the in-memory file, and /proc/self/fd/<n> reopens it by name.
 */
#include "platform/memory_file.hpp"

#include <sys/mman.h>

namespace vornix {

int create_memory_file(const char* name) { return ::memfd_create(name, MFD_CLOEXEC); }

std::string descriptor_path(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

}  // namespace vornix

#pragma once
// A file that lives only in memory, and the path under which an open descriptor can be reopened
// by name (the dynamic loader needs a path).
#include <string>

namespace vornix {

// An anonymous in-memory file open for writing, closed on exec; -1 with errno set on failure.
int create_memory_file(const char* name);

// A path naming the file open as `fd` in this process.
std::string descriptor_path(int fd);

}  // namespace vornix

#pragma once
// The status record of one entry, read by path, by name in an open folder, or through an open
// descriptor. A final symbolic link is followed only when the caller asks: a name we judge is
// judged as it stands.
#include <sys/stat.h>

#include <filesystem>

namespace vornix {

enum class Follow : bool { no, yes };

// Each gives 0, or the errno (never 0 on failure).
int file_status(const std::filesystem::path& path, Follow follow, struct stat& out);
int file_status_at(int dir_fd, const char* name, Follow follow, struct stat& out);
int descriptor_status(int fd, struct stat& out);

}  // namespace vornix

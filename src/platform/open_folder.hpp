#pragma once
// Folders opened for listing: read-only, close-on-exec, never through a final symbolic link
// unless the caller asks (a root given by the user may be one). Each gives the descriptor, the
// caller's to close, or -1 with errno set (no folder there, or it cannot be opened).
#include "platform/file_status.hpp"

namespace vornix {

int open_folder(const char* path, Follow follow);

// What the calls taking a folder descriptor read as the working folder (a relative name is then
// looked up from there, an absolute one as it stands).
int working_folder_fd();
// The entry `name` of the open folder `dir_fd`; "." gives a descriptor of its own for that
// folder (its listing position not shared), ".." the folder above it.
int open_folder_at(int dir_fd, const char* name, Follow follow);

}  // namespace vornix

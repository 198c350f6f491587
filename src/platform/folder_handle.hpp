#pragma once
// A descriptor that names a folder, for opening the files in it relative to it.

namespace vornix {

// The folder at `path` (a link to a folder is followed), or -1 with errno set. The descriptor
// closes on exec; the caller closes it.
int open_folder_handle(const char* path);

}  // namespace vornix

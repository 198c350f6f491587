#pragma once
// A file someone else may have placed, opened to read its bytes with no side effect of the
// opening itself: never through a final link (a link put in a listed file's place is not that
// file), never waiting for a writer (a pipe opens at once, and is then no regular file), never
// becoming the controlling terminal.
#include <cstddef>

namespace vornix {

// The entry `name` of the open folder `dir_fd`: the descriptor, the caller's to close, or -1
// with errno set.
int open_for_reading_at(int dir_fd, const char* name);

// Up to `size` bytes into `buffer`: the count read, 0 at the end, -1 on an error (errno set). An
// interrupted read is retried.
long read_some(int fd, void* buffer, std::size_t size);

}  // namespace vornix

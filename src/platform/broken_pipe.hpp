#pragma once
// A write into a pipe or socket whose reader is gone: an error the writer sees (EPIPE), never the
// end of the process.

namespace vornix {

// For the whole process, from now on.
void ignore_broken_pipe();

}  // namespace vornix

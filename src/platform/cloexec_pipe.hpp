#pragma once
// A pipe whose two ends are not inherited by the programs this process starts.

namespace vornix {

// fds[0] reads, fds[1] writes; false (errno set) when the system gave none.
bool cloexec_pipe(int fds[2]);

}  // namespace vornix

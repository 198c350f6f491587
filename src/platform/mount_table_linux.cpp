#include "lib/atomic_file.hpp"
#include "platform/mount_table.hpp"

namespace vornix {

// The calling thread's own view: a thread may have a mount namespace of its own.
std::vector<MountEntry> current_mounts() {
  std::optional<std::string> text = read_file("/proc/thread-self/mountinfo");
  if (!text) text = read_file("/proc/self/mountinfo");
  return mounts_in(text.value_or(""));
}

}  // namespace vornix

#include "platform/bounded_read.hpp"
#include "platform/mount_table.hpp"

namespace vornix {
namespace {

// A machine full of containers lists thousands of mounts; a table over this is not read.
constexpr ReadLimits kMountTableLimits{std::uint64_t{16} << 20, LastLink::follow, SizeKind::kernel};

}  // namespace

// The calling thread's own view: a thread may have a mount namespace of its own.
std::vector<MountEntry> current_mounts() {
  Result<std::string> text = read_bounded("/proc/thread-self/mountinfo", kMountTableLimits);
  if (!text) text = read_bounded("/proc/self/mountinfo", kMountTableLimits);
  return mounts_in(text ? *text : std::string());
}

}  // namespace vornix

// getmntinfo: the kernel's list, without asking any file system to answer (MNT_NOWAIT).
#include <sys/mount.h>
#include <sys/param.h>
#include <sys/ucred.h>

#include "platform/mount_table.hpp"

namespace vornix {

std::vector<MountEntry> current_mounts() {
  std::vector<MountEntry> out;
  struct statfs* list = nullptr;
  const int n = ::getmntinfo(&list, MNT_NOWAIT);
  for (int i = 0; i < n; ++i) out.push_back({std::filesystem::path(list[i].f_mntonname), list[i].f_fstypename});
  return out;
}

}  // namespace vornix

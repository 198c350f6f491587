#pragma once
// The mounted file systems, as the kernel lists them for this process.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornix {

struct MountEntry {
  std::filesystem::path point;  // where it is mounted, escapes decoded
  std::string type;             // "ext4", "tmpfs", "fuse.sshfs"...
};

// The mounts listed in a /proc/self/mountinfo text, in order; malformed lines are skipped.
std::vector<MountEntry> mounts_in(std::string_view mountinfo);
// This process's mounts (empty when they cannot be read).
std::vector<MountEntry> current_mounts();

// Whether a file system of this type lies on a local disk or in memory and answers at once:
// the only ones whose Trash folders are looked for. Pseudo file systems, automounts, FUSE and
// network shares are not (one that stops answering would hang whoever looks).
bool is_local_file_system(std::string_view type);

// The first mount whose point is `folder` itself or lies inside it (compared by components).
std::optional<std::filesystem::path> mount_at_or_below(const std::filesystem::path& folder,
                                                       const std::vector<MountEntry>& mounts);

}  // namespace vornix

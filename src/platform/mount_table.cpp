// The mountinfo text and the table of local file system types.
#include "platform/mount_table.hpp"

#include <algorithm>
#include <array>

#include "base/path_text.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

// Disk and memory file systems of the kernel's own. Everything else is skipped: proc, sysfs,
// cgroup and the other pseudo file systems, autofs (looking triggers a mount), every FUSE type
// (its server may never answer), and network shares (nfs, cifs, smb3, 9p, ceph...).
constexpr std::array<std::string_view, 20> kLocalFileSystems = {
    "ext2",  "ext3",    "ext4", "xfs",     "btrfs", "f2fs",  "jfs",   "reiserfs", "nilfs2", "bcachefs",
    "zfs",   "vfat",    "msdos", "exfat",  "ntfs3", "hfs",   "hfsplus", "udf",    "tmpfs",  "overlay"};

// mountinfo escapes space, tab, newline and backslash as \ooo.
std::string decode_field(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string_view oct = field.substr(i + 1, 3);
      if (oct.size() == 3 && oct.find_first_not_of("01234567") == std::string_view::npos) {
        out += static_cast<char>(((oct[0] - '0') << 6) | ((oct[1] - '0') << 3) | (oct[2] - '0'));
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

std::vector<std::string_view> split_spaces(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t pos = 0;
  while (pos <= line.size()) {
    const std::size_t sp = std::min(line.find(' ', pos), line.size());
    out.push_back(line.substr(pos, sp - pos));
    pos = sp + 1;
  }
  return out;
}

}  // namespace

std::vector<MountEntry> mounts_in(std::string_view mountinfo) {
  std::vector<MountEntry> out;
  std::size_t pos = 0;
  while (pos < mountinfo.size()) {
    std::size_t end = mountinfo.find('\n', pos);
    if (end == std::string_view::npos) end = mountinfo.size();
    const std::vector<std::string_view> f = split_spaces(mountinfo.substr(pos, end - pos));
    pos = end + 1;
    // id, parent id, major:minor, root, mount point, options, optional fields..., "-", type, ...
    if (f.size() < 5) continue;
    const std::string point = decode_field(f[4]);
    if (point.empty() || point[0] != '/') continue;
    std::string type;
    const auto dash = std::find(f.begin() + 5, f.end(), std::string_view("-"));
    if (dash != f.end() && dash + 1 != f.end()) type = decode_field(*(dash + 1));
    out.push_back({fs::path(point), std::move(type)});
  }
  return out;
}

bool is_local_file_system(std::string_view type) {
  return std::find(kLocalFileSystems.begin(), kLocalFileSystems.end(), type) != kLocalFileSystems.end();
}

std::optional<fs::path> mount_at_or_below(const fs::path& folder, const std::vector<MountEntry>& mounts) {
  for (const MountEntry& m : mounts)
    if (path_starts_with(m.point, folder)) return m.point;
  return std::nullopt;
}

}  // namespace vornix

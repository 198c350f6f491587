/*
 * Probes Full Disk Access by trying to open a few protected files under HOME, then trying to list
 * protected folders; the first success returns true, and a missing HOME or all failures return
 * false. The bundle lookup returns nothing for every identifier.
 */
#include "commands/permissions/system_seams.hpp"

#include <fcntl.h>
#include <unistd.h>

#include "safety/home_dir.hpp"

namespace vornix {
namespace fs = std::filesystem;

bool permissions_fda_probe() {
  auto home = home_dir();
  if (!home) return false;
  for (const char* file : {"Library/Safari/Bookmarks.plist", "Library/Safari/CloudTabs.db", "Library/Messages/chat.db",
                           "Library/Application Support/com.apple.TCC/TCC.db"}) {
    // Only whether the file opens matters, so the descriptor is closed at once.
    const int fd = ::open((*home / file).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      ::close(fd);
      return true;
    }
  }
  for (const char* folder : {"Library/Mail", "Library/Messages", "Library/Safari"}) {
    std::error_code ec;
    // Opening the iterator without an error already proves that the folder can be listed.
    fs::directory_iterator it(*home / folder, ec);
    if (!ec) return true;
  }
  return false;
}

std::optional<fs::path> permissions_bundle_lookup(const std::string&) { return std::nullopt; }

}  // namespace vornix

#include "platform/own_executable.hpp"

#include <filesystem>
#include <system_error>

namespace vornix {

std::string own_executable() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "vornix";
  // Once an update has been renamed over the running file, the link names the old one as
  // "... (deleted)"; the path itself now holds the new program, which is the one to start.
  std::string path = p.string();
  static const std::string deleted = " (deleted)";
  if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
    path.resize(path.size() - deleted.size());
  return path;
}

}  // namespace vornix

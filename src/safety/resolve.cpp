#include "safety/resolve.hpp"

#include <cerrno>
#include <cstdlib>

#include "platform/file_status.hpp"

namespace vornix {

Resolved resolve_path(const std::filesystem::path& p) {
  Resolved r;
  char* out = ::realpath(p.c_str(), nullptr);
  if (out == nullptr) {
    r.error = errno != 0 ? errno : ENOENT;
    return r;
  }
  r.path = std::filesystem::path(out);
  std::free(out);
  return r;
}

std::filesystem::path canonical_home(const std::filesystem::path& home) {
  Resolved r = resolve_path(home);
  return r.path ? *r.path : home;
}

int own_metadata(const std::filesystem::path& p, struct stat& st) { return file_status(p, Follow::no, st); }

}  // namespace vornix

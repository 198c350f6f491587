/*
 * Wraps the platform's path resolution so callers get either the resolved path or the error
 * number, and reads a path's own metadata without following a final link.
 */
#include "safety/resolve.hpp"

#include "platform/file_status.hpp"
#include "platform/real_path.hpp"

namespace vornix {

Resolved resolve_path(const std::filesystem::path& p) {
  Resolved r;
  std::filesystem::path out;
  r.error = real_path(p, out);
  // out is taken only when real_path returned 0; otherwise path stays empty and error keeps the
  // returned number.
  if (r.error == 0) r.path = std::move(out);
  return r;
}

std::filesystem::path canonical_home(const std::filesystem::path& home) {
  Resolved r = resolve_path(home);
  return r.path ? *r.path : home;
}

int own_metadata(const std::filesystem::path& p, struct stat& st) { return file_status(p, Follow::no, st); }

}  // namespace vornix

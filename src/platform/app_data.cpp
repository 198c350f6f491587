#include "platform/app_data.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/config.hpp"
#include "base/try.hpp"
#include "platform/home_dir.hpp"
#include "platform/process.hpp"
#include "platform/unique_fd.hpp"

namespace vornix {

std::filesystem::path app_data_dir_in(const std::filesystem::path& home) {
#ifdef __APPLE__
  return home / "Library" / "Application Support" / kIdentifier;
#else
  return home / ".local" / "share" / kIdentifier;
#endif
}

Status make_private_folder(const std::filesystem::path& dir) {
  std::filesystem::path cur = dir.root_path();
  for (const auto& c : dir.relative_path()) {
    cur /= c;
    ::mkdir(cur.c_str(), 0700);  // an existing one is left as it is; only `dir` is ours to tighten
  }
  UniqueFd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat st;
  if (!fd.ok()) {
    const int err = errno;
    // A link to a folder is the user's own arrangement: used as it is.
    if (err == ELOOP && ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return ok_status();
    return Err{os_error_text(err)};
  }
  if (::fstat(fd.get(), &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 07777) != 0700) ::fchmod(fd.get(), 0700);
  return ok_status();
}

Result<std::filesystem::path> app_data_dir() {
  auto home = TRY(home_dir());
  return app_data_dir_in(home);
}

}  // namespace vornix

// ~/.config/user-dirs.dirs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/path_text.hpp"
#include "platform/user_dirs.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // This fixed home is both what the file's entries are read against and the bound that the
  // in-home results are checked against.
  const std::filesystem::path home = "/home/alice";
  const vornix::UserDirs dirs = vornix::parse_user_dirs(text, home);
  // Every folder named is absolute and has no ".." step; the trusted form stays strictly
  // inside home.
  for (const auto& d : {dirs.desktop, dirs.documents, dirs.download, dirs.music, dirs.pictures, dirs.public_share,
                        dirs.templates, dirs.videos}) {
    // A folder the text did not set stays absent and is skipped.
    if (!d) continue;
    if (!d->is_absolute()) std::abort();
    for (const auto& c : *d)
      if (c == "..") std::abort();
  }
  // For each of these three, user_dir_in_home must give a path strictly below home, never home
  // itself, whatever the file named.
  for (auto which : {vornix::UserDir::Download, vornix::UserDir::Videos, vornix::UserDir::Desktop}) {
    const auto p = vornix::user_dir_in_home(dirs, which, home);
    if (!vornix::path_starts_with(p, home) || vornix::path_equal(p, home)) std::abort();
  }
  return 0;
}

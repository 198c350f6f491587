#include "platform/app_data.hpp"

#include "lib/config.hpp"
#include "lib/try.hpp"
#include "platform/home_dir.hpp"

namespace vornix {

std::filesystem::path app_data_dir_in(const std::filesystem::path& home) {
#ifdef __APPLE__
  return home / "Library" / "Application Support" / kIdentifier;
#else
  return home / ".local" / "share" / kIdentifier;
#endif
}

Result<std::filesystem::path> app_data_dir() {
  auto home = TRY(home_dir());
  return app_data_dir_in(home);
}

}  // namespace vornix

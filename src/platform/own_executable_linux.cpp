#include "platform/own_executable.hpp"

#include <filesystem>
#include <system_error>

namespace vornix {

std::string own_executable() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("vornix") : p.string();
}

}  // namespace vornix

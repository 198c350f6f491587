// The Debian package database as files: the status file and the packages' file lists.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "commands/uninstaller/dpkg_db.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const auto& [name, package] : vornix::parse_dpkg_status(text))
    if (name.empty()) std::abort();
  // The same bytes as a file list: its first line is held.
  const std::string_view first = text.substr(0, text.find('\n'));
  if (!first.empty() && !vornix::dpkg_list_holds(text, first)) std::abort();
  const auto package = vornix::dpkg_list_package(text);
  if (package.find('/') != std::string::npos || package.find(':') != std::string::npos) std::abort();
  return 0;
}

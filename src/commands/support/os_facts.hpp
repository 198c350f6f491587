#pragma once
// The operating-system figures the diagnostics report: long and short OS version, the kernel's
// type and release. Linux reads them from <root>/etc/os-release and uname(); anything unreadable
// is absent.
#include <filesystem>
#include <optional>
#include <string>

namespace vornix {

struct OsFacts {
  std::optional<std::string> long_version;    // e.g. "Debian GNU/Linux 12 (bookworm)"
  std::optional<std::string> name;            // the kernel's type, e.g. "Linux"
  std::optional<std::string> version;         // e.g. "12"
  std::optional<std::string> kernel_release;  // e.g. "6.1.0-18-amd64"
};

OsFacts read_os_facts(const std::filesystem::path& root = "/");

// PRETTY_NAME and VERSION_ID of an os-release text (shell-style quoting undone).
void parse_os_release(const std::string& text, OsFacts& facts);

}  // namespace vornix

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "base/config.hpp"
#include "base/try.hpp"
#include "platform/atomic_file.hpp"
#include "platform/autostart.hpp"
#include "platform/home_dir.hpp"
#include "platform/own_executable.hpp"

namespace vornix {
namespace {

Result<std::filesystem::path> entry_path() {
  auto home = TRY(home_dir());
  return home / ".config" / "autostart" / (std::string(kIdentifier) + ".desktop");
}

// Desktop-entry Exec values quote arguments with double quotes and escape a few characters.
std::string exec_quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::string autostart_exec(const std::string& executable) {
  // The package installs the program on the search path; its menu entry starts it by name, and
  // so does the login entry, which then keeps working across upgrades. A build run from
  // elsewhere is started by its full path.
  if (executable == kInstalledExecutable) return "vornix";
  return exec_quoted(executable);
}

Result<bool> autostart_is_enabled() {
  auto p = TRY(entry_path());
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

Status autostart_enable() {
  auto p = TRY(entry_path());
  const std::string text = "[Desktop Entry]\nType=Application\nName=" + std::string(kProductName) +
                           "\nExec=" + autostart_exec(own_executable()) +
                           "\nIcon=vornix\nX-GNOME-Autostart-enabled=true\n";
  return write_file_atomic(p, text);
}

Status autostart_disable() {
  auto p = TRY(entry_path());
  std::error_code ec;
  std::filesystem::remove(p, ec);
  if (ec) return Err{ec.message()};
  return ok_status();
}

}  // namespace vornix

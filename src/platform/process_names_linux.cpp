/*
 * Lists the names of running processes from a /proc-like folder. Each all-digit entry is a process
 * whose comm file gives its name, and a process whose comm cannot be read is skipped. A 15-byte
 * name may have been cut by the kernel, so process_name_from then reads cmdline through the
 * callback and uses the last path component of argv0 when that extends the name.
 */
#include "platform/process_names.hpp"

#include "base/path_text.hpp"
#include "platform/kernel_text.hpp"
#include "platform/list_names.hpp"

namespace vornix {
namespace fs = std::filesystem;

namespace {

// The kernel keeps at most 15 bytes of a command name.
constexpr size_t kCommLimit = 15;

// "1234" is a process entry; "self", "sys" and "" are not.
bool all_digits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::vector<std::string> process_names_in(const fs::path& proc_root) {
  std::vector<std::string> names;
  const auto entries = list_names(proc_root);
  if (!entries) return names;
  for (const std::string& entry : *entries) {
    if (!all_digits(entry)) continue;
    const fs::path process = proc_root / entry;
    const auto comm = read_kernel_text(process / "comm");
    if (!comm) continue;
    names.push_back(process_name_from(*comm, [&] { return read_kernel_text(process / "cmdline"); }));
  }
  return names;
}

std::string process_name_from(std::string_view comm, const std::function<std::optional<std::string>()>& cmdline) {
  if (!comm.empty() && comm.back() == '\n') comm.remove_suffix(1);
  std::string name(comm);
  // A name cut at the kernel's limit is completed from the program path it was started with.
  if (name.size() == kCommLimit) {
    if (const auto args = cmdline(); args && !args->empty()) {
      // cmdline holds the arguments separated by NUL bytes, and the first one is argv0.
      const std::string argv0 = args->substr(0, args->find('\0'));
      const std::string base = argv0.substr(argv0.find_last_of('/') == std::string::npos ? 0 : argv0.find_last_of('/') + 1);
      // With comm "abcdefghijklmno" and argv0 "/usr/bin/abcdefghijklmnopq", the name becomes
      // "abcdefghijklmnopq"; a base that does not start with comm, or is no longer than it, leaves
      // comm unchanged.
      if (base.size() > name.size() && base.compare(0, name.size(), name) == 0) name = base;
    }
  }
  return utf8_lossy(name);
}

std::vector<std::string> running_process_names() { return process_names_in("/proc"); }

}  // namespace vornix

/*
 * Gathers the OS facts the diagnostics report. parse_os_release pulls PRETTY_NAME and VERSION_ID
 * out of an os-release text. read_os_facts feeds it the first os-release file it can read under
 * root, then adds the kernel's type and release from uname(). A field stays empty when its source
 * is missing or blank.
 */
#include "commands/support/os_facts.hpp"

#include <sys/utsname.h>

#include <sstream>

#include "lib/atomic_file.hpp"

namespace vornix {
namespace {

std::string unquote(std::string v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    const char q = v.front();
    std::string out;
    for (size_t i = 1; i + 1 < v.size(); ++i) {
      // Inside double quotes a backslash is dropped and the next character is kept, unless that
      // character is the closing quote: "a\"b" becomes a"b. Single-quoted text keeps its
      // backslashes.
      if (q == '"' && v[i] == '\\' && i + 2 < v.size()) ++i;
      out += v[i];
    }
    return out;
  }
  return v;
}

std::optional<std::string> non_empty(std::string s) {
  if (s.empty()) return std::nullopt;
  return s;
}

}  // namespace

void parse_os_release(const std::string& text, OsFacts& facts) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    const std::string value = unquote(line.substr(eq + 1));
    // Keys match exactly, with no space trimmed. A later line with the same key overrides an
    // earlier one, and an empty value clears the field.
    if (key == "PRETTY_NAME") facts.long_version = non_empty(value);
    if (key == "VERSION_ID") facts.version = non_empty(value);
  }
}

OsFacts read_os_facts(const std::filesystem::path& root) {
  OsFacts facts;
  auto text = read_file(root / "etc/os-release");
  // The usr/lib copy is read only when etc/os-release could not be.
  if (!text) text = read_file(root / "usr/lib/os-release");
  if (text) parse_os_release(*text, facts);
  utsname u{};
  // uname() reports the running kernel, whatever root is given.
  if (::uname(&u) == 0) {
    facts.name = non_empty(u.sysname);
    facts.kernel_release = non_empty(u.release);
  }
  return facts;
}

}  // namespace vornix

// A process's "comm" and "cmdline" texts under /proc/<pid>: the first line of the input is the
// name, the rest the command line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/json.hpp"
#include "platform/process_names.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t nl = text.find('\n');
  const std::string_view comm = text.substr(0, nl == std::string_view::npos ? text.size() : nl + 1);
  const std::string cmdline(nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1));
  const std::string name = vornix::process_name_from(comm, [&] { return std::optional<std::string>(cmdline); });
  (void)vornix::Json(name).dump();  // throws on text that is not UTF-8
  return 0;
}

#include "platform/list_names.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>

#include "platform/dir_stream.hpp"
#include "platform/unique_fd.hpp"

namespace vornix {
namespace {

constexpr std::size_t kBuffer = 32 * 1024;

}  // namespace

Result<std::vector<std::string>> list_names(const std::filesystem::path& folder) {
  const UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.ok()) return Err{std::system_category().message(errno)};
  std::unique_ptr<char[]> buffer(new char[kBuffer]);
  DirStream stream(fd.get(), buffer.get(), kBuffer);
  std::vector<std::string> names;
  RawEntry e;
  while (stream.next(e)) names.emplace_back(e.name);
  return names;
}

}  // namespace vornix

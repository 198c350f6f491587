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

// Every name of the open folder `fd`, read from its current position.
std::vector<std::string> read_names(int fd) {
  std::unique_ptr<char[]> buffer(new char[kBuffer]);
  DirStream stream(fd, buffer.get(), kBuffer);
  std::vector<std::string> names;
  RawEntry e;
  while (stream.next(e)) names.emplace_back(e.name);
  return names;
}

}  // namespace

std::vector<std::string> list_names(const std::filesystem::path& folder, int& error) {
  const UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  error = fd.ok() ? 0 : errno;
  return fd.ok() ? read_names(fd.get()) : std::vector<std::string>{};
}

Result<std::vector<std::string>> list_names(const std::filesystem::path& folder) {
  int error = 0;
  auto names = list_names(folder, error);
  if (error != 0) return Err{std::system_category().message(error)};
  return names;
}

std::vector<std::string> list_names_at(int dir_fd, int& error) {
  // A copy of the descriptor (no search right needed, unlike opening "." beneath it), read from
  // the start; it shares the caller's position.
  const UniqueFd fd(::fcntl(dir_fd, F_DUPFD_CLOEXEC, 0));
  error = fd.ok() && ::lseek(fd.get(), 0, SEEK_SET) == 0 ? 0 : errno;
  return error == 0 ? read_names(fd.get()) : std::vector<std::string>{};
}

}  // namespace vornix

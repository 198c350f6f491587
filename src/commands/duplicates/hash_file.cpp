#include "commands/duplicates/hash_file.hpp"

#include <blake3.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>

#include "lib/hex.hpp"

namespace vornix {

std::optional<std::string> hash_file(const std::filesystem::path& path) { return hash_file_at(AT_FDCWD, path.c_str()); }

std::optional<std::string> hash_file_at(int dir_fd, const char* name) {
  // O_NONBLOCK: a file swapped for a pipe since the walk must not hang the scan; it does
  // nothing to regular files.
  const int fd = openat(dir_fd, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  constexpr std::size_t kChunk = 65536;
  thread_local std::unique_ptr<unsigned char[]> buf(new unsigned char[kChunk]);
  blake3_hasher hasher;
  blake3_hasher_init(&hasher);
  for (;;) {
    const ssize_t n = read(fd, buf.get(), kChunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      close(fd);
      return std::nullopt;
    }
    blake3_hasher_update(&hasher, buf.get(), static_cast<std::size_t>(n));
  }
  close(fd);
  std::array<unsigned char, BLAKE3_OUT_LEN> out;
  blake3_hasher_finalize(&hasher, out.data(), out.size());
  return hex_lower(out.data(), out.size());
}

}  // namespace vornix

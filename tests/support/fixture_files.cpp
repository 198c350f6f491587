/*
 * Makes test files of a chosen allocated size or of repeatable content, and reads what lstat
 * reports for a path itself. Both readers return 0 when lstat fails.
 */
#include "support/fixture_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace vornix::testing {

void allocate_file(const std::filesystem::path& p, std::uint64_t bytes) {
  std::filesystem::create_directories(p.parent_path());
  const int fd = open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot create " + p.string());
  // posix_fallocate rejects a zero length with EINVAL, so zero bytes skips the call and leaves an
  // empty file.
  const int rc = bytes ? posix_fallocate(fd, 0, static_cast<off_t>(bytes)) : 0;
  close(fd);
  if (rc != 0) throw std::runtime_error("cannot allocate " + p.string());
}

void pattern_file(const std::filesystem::path& p, std::uint64_t length, std::uint32_t seed) {
  std::filesystem::create_directories(p.parent_path());
  const int fd = open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot create " + p.string());
  std::vector<unsigned char> buf(1 << 16);
  // Seed 0 starts the state at 1, since xorshift would stay at 0 forever.
  std::uint32_t x = seed * 2654435761u + 1;
  std::uint64_t left = length;
  while (left > 0) {
    const std::size_t n = left < buf.size() ? static_cast<std::size_t>(left) : buf.size();
    for (std::size_t i = 0; i < n; ++i) {
      // Each byte is the low 8 bits of the next xorshift state, so the same seed gives the same
      // bytes.
      x ^= x << 13, x ^= x >> 17, x ^= x << 5;
      buf[i] = static_cast<unsigned char>(x);
    }
    if (write(fd, buf.data(), n) != static_cast<ssize_t>(n)) break;
    left -= n;
  }
  close(fd);
}

std::uint64_t allocated_of(const std::filesystem::path& p) {
  struct stat st;
  if (lstat(p.c_str(), &st) != 0) return 0;
  // st_blocks is in 512-byte units whatever the file system's block size, e.g. 8 blocks give 4096.
  return static_cast<std::uint64_t>(st.st_blocks) * 512;
}

ino_t inode_of(const std::filesystem::path& p) {
  struct stat st;
  return lstat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace vornix::testing

#include "commands/duplicates/hash_file.hpp"

#include <blake3.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <memory>

#include "base/hex.hpp"
#include "platform/file_status.hpp"
#include "platform/open_folder.hpp"
#include "platform/open_for_reading.hpp"
#include "platform/unique_fd.hpp"

namespace vornix {

std::optional<std::string> hash_file(const std::filesystem::path& path) {
  struct stat st {};
  if (file_status(path, Follow::no, st) != 0) return std::nullopt;
  return hash_file_at(working_folder_fd(), path.c_str(),
                      ListedFile{static_cast<std::uint64_t>(st.st_size), static_cast<std::uint64_t>(st.st_dev),
                                 static_cast<std::uint64_t>(st.st_ino)});
}

std::optional<std::string> hash_file_at(int dir_fd, const char* name, const ListedFile& listed) {
  // Neither a link put in the file's place nor a pipe is the listed file, and opening a pipe
  // must not wait for a writer.
  const UniqueFd fd(open_for_reading_at(dir_fd, name));
  if (!fd.ok()) return std::nullopt;
  struct stat st {};
  if (descriptor_status(fd.get(), st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  if (static_cast<std::uint64_t>(st.st_size) != listed.length) return std::nullopt;
  if ((listed.device != 0 || listed.inode != 0) &&
      (static_cast<std::uint64_t>(st.st_dev) != listed.device || static_cast<std::uint64_t>(st.st_ino) != listed.inode))
    return std::nullopt;

  constexpr std::size_t kChunk = 65536;
  thread_local std::unique_ptr<unsigned char[]> buf(new unsigned char[kChunk]);
  blake3_hasher hasher;
  blake3_hasher_init(&hasher);
  // Exactly the listed length: a file that grows meanwhile is never followed past it, and one
  // that shrinks is skipped.
  std::uint64_t left = listed.length;
  while (left > 0) {
    const long n = read_some(fd.get(), buf.get(), static_cast<std::size_t>(std::min<std::uint64_t>(left, kChunk)));
    if (n <= 0) return std::nullopt;
    blake3_hasher_update(&hasher, buf.get(), static_cast<std::size_t>(n));
    left -= static_cast<std::uint64_t>(n);
  }
  std::array<unsigned char, BLAKE3_OUT_LEN> out;
  blake3_hasher_finalize(&hasher, out.data(), out.size());
  return hex_lower(out.data(), out.size());
}

}  // namespace vornix

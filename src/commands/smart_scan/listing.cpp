/*
 * Thin wrappers over the platform's listing and stat calls that the category rules share, plus
 * text and time helpers. A failed stat gives nothing or false rather than an error.
 */
#include "commands/smart_scan/listing.hpp"

#include "base/path_text.hpp"
#include "platform/file_status.hpp"
#include "platform/list_names.hpp"
#include "platform/stat_times.hpp"

namespace vornix {

Listing list_children(const std::filesystem::path& folder) {
  Listing out;
  // A read error part way: what was listed stands.
  for (auto& name : list_names(folder, out.error)) out.children.push_back({folder / name, utf8_lossy(name)});
  return out;
}

std::optional<struct stat> lstat_of(const std::filesystem::path& p) {
  struct stat st {};
  // Follow::no, so a link reports on itself, not on its target.
  if (file_status(p, Follow::no, st) != 0) return std::nullopt;
  return st;
}

bool exists_following(const std::filesystem::path& p) {
  struct stat st {};
  return file_status(p, Follow::yes, st) == 0;
}

bool is_real_dir(const std::filesystem::path& p) {
  const auto st = lstat_of(p);
  return st && S_ISDIR(st->st_mode);
}

std::string first_chars(const std::string& text, std::size_t n) {
  std::size_t i = 0;
  // Counts characters by skipping UTF-8 continuation bytes. E.g. "héllo" with n 2 gives "hé",
  // which is three bytes.
  for (std::size_t count = 0; i < text.size() && count < n; ++count) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;  // continuation bytes
  }
  return text.substr(0, i);
}

SysTime mtime_of(const struct stat& st) {
  const timespec t = modified_time(st);
  const auto since = std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
  return SysTime(std::chrono::duration_cast<SysTime::duration>(since));
}

std::optional<std::uint64_t> elapsed_secs(SysTime then, SysTime now) {
  if (then > now) return std::nullopt;
  // Truncated to whole seconds; never negative, since a later `then` already returned nothing
  // above.
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(now - then).count());
}

}  // namespace vornix

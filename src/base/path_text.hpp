#pragma once
// Paths cross the command interface as text: their bytes decoded as UTF-8, each maximal invalid
// sequence replaced by U+FFFD. Comparisons of paths are component-wise, never by string prefix.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vornix {

// Lossy UTF-8 decoding of arbitrary bytes (the same output as Python's
// bytes.decode('utf-8', 'replace')).
std::string utf8_lossy(std::string_view bytes);
bool is_valid_utf8(std::string_view bytes);

inline std::string path_text(const std::filesystem::path& p) { return utf8_lossy(p.native()); }

// True when `path` is `base` or lies under it, comparing whole components ("/a/bc" does not
// start with "/a/b"). Neither path is normalised or resolved.
bool path_starts_with(const std::filesystem::path& path, const std::filesystem::path& base);
// The same on raw path bytes, where the base is the parts joined in order ({"/home/a", "Library"}
// is "/home/a/Library"); nothing is allocated, for checks made once per walked entry.
bool path_starts_with_parts(std::string_view path, std::initializer_list<std::string_view> base);
bool path_equal(const std::filesystem::path& a, const std::filesystem::path& b);
// How many components path_starts_with_parts compares in `path` ("/" counts as one).
std::size_t path_component_count(std::string_view path);

}  // namespace vornix

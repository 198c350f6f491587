#pragma once
// Steam's list of game libraries (steamapps/libraryfolders.vdf), a text of nested quoted keys
// and values that the client rewrites and anyone with the home folder could edit: it is read
// small, parsed to a fixed depth, and only absolute folder names come out of it.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vornix {

// Larger than any real list; a bigger file is not what we expect and is refused.
inline constexpr std::size_t kLibraryFoldersCap = 256 * 1024;
// The real file nests three levels ("libraryfolders" › "1" › "apps"); deeper text is not a list.
inline constexpr std::size_t kLibraryFoldersDepth = 8;
// More libraries than any machine has; the rest of the list is ignored.
inline constexpr std::size_t kMaxSteamLibraries = 64;

// The library folders the text names, in order, each once: the "path" of every entry of the
// top-level "libraryfolders" object, or in the older form the value of each numbered key. Only
// absolute names without a NUL byte or a ".." step. Text past the cap or the depth gives nothing
// beyond what was read before it.
std::vector<std::string> parse_library_folders(std::string_view text);

// The file `<steamapps>/libraryfolders.vdf` read through the bounded helper (a link there is
// refused), parsed; unreadable or odd: no library.
std::vector<std::string> read_library_folders(const std::filesystem::path& steamapps);

}  // namespace vornix

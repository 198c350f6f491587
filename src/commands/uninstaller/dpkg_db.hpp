#pragma once
// The Debian package database, read as files (never one dpkg-query per entry): the status file
// for the installed packages' versions and sizes, and the packages' file lists for who owns a
// desktop entry. Anything a package may have written is read small and line by line.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vornix {

struct DpkgPackage {
  std::string version;
  std::uint64_t installed_kib = 0;  // Installed-Size: the package's own estimate, in KiB
};

// Beyond any real system's status file (a few MB); a larger one is not read.
inline constexpr std::uint64_t kDpkgStatusCap = std::uint64_t{64} << 20;
// The largest file lists (kernel headers) are a few MB.
inline constexpr std::uint64_t kDpkgListCap = std::uint64_t{32} << 20;

// The installed packages of a status file's text ("Status: install ok installed"), by name.
std::map<std::string, DpkgPackage> parse_dpkg_status(std::string_view text);

// Whether a file list's text ("/usr/share/applications/vim.desktop\n" a line) holds `path`.
bool dpkg_list_holds(std::string_view list, std::string_view path);

// The package of a list file's name: "vim-common.list" → "vim-common", "libc6:amd64.list" →
// "libc6"; "" for any other name.
std::string dpkg_list_package(std::string_view file_name);

// The owning package of each of `paths` (as dpkg records them: absolute, below the real "/"),
// reading the lists in `info_dir`. The lists of packages named like an entry's stem are read
// first and the reading stops once every path has its owner, so a listing rarely reads them all.
std::map<std::string, std::string> dpkg_owners(const std::filesystem::path& info_dir,
                                               const std::vector<std::string>& paths);

}  // namespace vornix

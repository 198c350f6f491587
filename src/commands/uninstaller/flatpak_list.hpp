#pragma once
// The installed Flatpak applications as one `flatpak list --app` call prints them: tab-separated
// columns (application, version, installation, size), the size in flatpak's own words
// ("1.2 GB", decimal units). One call for the whole listing, never one per application.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornix {

struct FlatpakApp {
  std::string id;
  std::string version;       // "" when the application gives none
  std::string installation;  // "user", "system" or a named system installation
  std::optional<std::uint64_t> size_bytes;
};

// The argument vector of the one call.
std::vector<std::string> flatpak_list_argv();

// The rows of its output; a header line, blank lines and rows without an id are skipped.
std::vector<FlatpakApp> parse_flatpak_list(std::string_view out);

// "1.2 GB", "850.0 kB", "3 bytes" (a no-break space may stand for the space) in bytes; nothing
// for any other text.
std::optional<std::uint64_t> parse_flatpak_size(std::string_view text);

}  // namespace vornix

#pragma once
// A snapshot of the names of every running process (names decoded as UTF-8, invalid bytes
// replaced). Processes that vanish or cannot be read while the snapshot is taken are left out.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornix {

std::vector<std::string> running_process_names();

#ifdef __linux__
// The same over a process table rooted elsewhere (a recorded /proc), for tests.
std::vector<std::string> process_names_in(const std::filesystem::path& proc_root);
// One process's name from its "comm" text, completed from its "cmdline" text (read only when the
// kernel cut the name) to the program's full file name.
std::string process_name_from(std::string_view comm, const std::function<std::optional<std::string>()>& cmdline);
#endif

}  // namespace vornix

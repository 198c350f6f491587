#pragma once
// Reading the kernel's small text files (/proc, /sys): one value per file, or "key: value"
// lines. Unreadable files and malformed numbers count as absent.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vornix {

// Whole decimal numbers, optionally surrounded by white space; nothing else.
std::optional<std::uint64_t> parse_u64(std::string_view s);
std::optional<std::int64_t> parse_i64(std::string_view s);

// A kernel (or system) text whole: a regular file read to its end, at most kKernelTextCap bytes,
// the last name followed (the kernel's own links); nullopt when it cannot be read.
std::optional<std::string> read_kernel_text(const std::filesystem::path& path);

// The file's content trimmed of white space; nullopt when it cannot be read.
std::optional<std::string> read_value(const std::filesystem::path& path);
std::optional<std::int64_t> read_i64(const std::filesystem::path& path);

}  // namespace vornix

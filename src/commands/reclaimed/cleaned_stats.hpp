#pragma once
// The running total of what the user reclaimed, kept in "reclaimed.json" in the application-data
// folder: bytes, items and when counting began.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "base/json.hpp"
#include "base/result.hpp"

namespace vornix {

struct CleanedStats {
  std::uint64_t total_bytes = 0;
  std::uint64_t total_items = 0;
  std::optional<std::uint64_t> since_epoch_secs;  // unset until the first recording
};

bool operator==(const CleanedStats& a, const CleanedStats& b);

// {"totalBytes","totalItems","sinceEpochSecs"} in that order.
Json to_json(const CleanedStats& s);
// The file's text: two-space indentation, no line break after the closing brace.
std::string stats_file_text(const CleanedStats& s);
// nullopt unless the text is an object with unsigned "totalBytes" and "totalItems" and an
// unsigned, null or missing "sinceEpochSecs".
std::optional<CleanedStats> parse_stats(const std::string& text);

// <application data>/reclaimed.json, or "Data directory not found: {error}".
Result<std::filesystem::path> stats_path();
// The stats in the file; the default when it is missing, unreadable or malformed.
CleanedStats load(const std::filesystem::path& path);
// Replaces the file whole (folder created as needed).
Status save(const std::filesystem::path& path, const CleanedStats& s);

// Adds one removal to the totals and starts the counting period if needed. Overlapping calls,
// from threads or from other processes, are serialised so that none is lost.
Result<CleanedStats> record_cleaned(std::uint64_t bytes, std::uint64_t items);
Result<CleanedStats> get_cleaned_stats();

// The pure update step of record_cleaned.
CleanedStats add_cleaned(CleanedStats s, std::uint64_t bytes, std::uint64_t items, std::uint64_t now_secs);

}  // namespace vornix

#include "commands/reclaimed/cleaned_stats.hpp"

#include <chrono>
#include <system_error>

#include "base/saturating.hpp"
#include "base/try.hpp"
#include "platform/app_data.hpp"
#include "platform/atomic_file.hpp"
#include "platform/bounded_read.hpp"
#include "platform/file_lock.hpp"

namespace vornix {
namespace fs = std::filesystem;

bool operator==(const CleanedStats& a, const CleanedStats& b) {
  return a.total_bytes == b.total_bytes && a.total_items == b.total_items && a.since_epoch_secs == b.since_epoch_secs;
}

Json to_json(const CleanedStats& s) {
  Json j = Json::object();
  j["totalBytes"] = s.total_bytes;
  j["totalItems"] = s.total_items;
  j["sinceEpochSecs"] = json_or_null(s.since_epoch_secs);
  return j;
}

std::string stats_file_text(const CleanedStats& s) { return to_json(s).dump(2); }

std::optional<CleanedStats> parse_stats(const std::string& text) {
  const Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  const auto bytes = j.find("totalBytes");
  const auto items = j.find("totalItems");
  if (bytes == j.end() || items == j.end() || !bytes->is_number_unsigned() || !items->is_number_unsigned())
    return std::nullopt;
  CleanedStats s;
  s.total_bytes = bytes->get<std::uint64_t>();
  s.total_items = items->get<std::uint64_t>();
  if (const auto since = j.find("sinceEpochSecs"); since != j.end() && !since->is_null()) {
    if (!since->is_number_unsigned()) return std::nullopt;
    s.since_epoch_secs = since->get<std::uint64_t>();
  }
  return s;
}

Result<fs::path> stats_path() {
  auto dir = app_data_dir();
  if (!dir) return Err{"Data directory not found: " + dir.error()};
  return *dir / "reclaimed.json";
}

CleanedStats load(const fs::path& path) {
  const auto text = read_bounded(path);
  if (!text) return {};
  return parse_stats(*text).value_or(CleanedStats{});
}

namespace {

Status create_parent(const fs::path& path) {
  if (Status made = make_private_folder(path.parent_path()); !made)
    return Err{"Couldn't create the data folder: " + made.error()};
  return ok_status();
}

std::uint64_t now_secs() {
  const auto secs = std::chrono::duration_cast<std::chrono::seconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
  return secs < 0 ? 0 : static_cast<std::uint64_t>(secs);
}

}  // namespace

Status save(const fs::path& path, const CleanedStats& s) {
  if (auto made = create_parent(path); !made) return made;
  // Serialising plain integers cannot fail, so "Couldn't serialize stats" never arises here.
  const std::string text = stats_file_text(s);
  // Written beside the target and renamed over it: a reader sees the old or the new file, whole.
  if (auto w = write_file_atomic(path, text); !w) return Err{"Couldn't write stats: " + w.error()};
  return ok_status();
}

CleanedStats add_cleaned(CleanedStats s, std::uint64_t bytes, std::uint64_t items, std::uint64_t now) {
  s.total_bytes = sat_add(s.total_bytes, bytes);
  s.total_items = sat_add(s.total_items, items);
  if (!s.since_epoch_secs) s.since_epoch_secs = now;
  return s;
}

Result<CleanedStats> record_cleaned(std::uint64_t bytes, std::uint64_t items) {
  auto path = TRY(stats_path());
  TRY(create_parent(path));
  // The read-modify-write holds an exclusive lock on a file beside the stats, which serialises
  // recordings across threads (each takes its own open file) and across processes (the app and
  // the command line). When the lock cannot be taken the update still runs, as it would without.
  const FileLock lock = FileLock::exclusive(path.parent_path() / "reclaimed.json.lock");
  const CleanedStats updated = add_cleaned(load(path), bytes, items, now_secs());
  TRY(save(path, updated));
  return updated;
}

Result<CleanedStats> get_cleaned_stats() {
  auto path = TRY(stats_path());
  return load(path);
}

}  // namespace vornix

#include "safety/trash_record.hpp"

#include <chrono>

#include "lib/atomic_file.hpp"
#include "lib/file_lock.hpp"
#include "lib/json_parse.hpp"
#include "lib/path_text.hpp"
#include "lib/saturating.hpp"
#include "lib/try.hpp"
#include "platform/app_data.hpp"
#include "platform/bounded_read.hpp"
#include "platform/trash_info.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

// Paths are kept byte for byte: percent-encoded, since a name need not be valid UTF-8.
std::string encode(const fs::path& p) { return trash_info_path_value(p.native()); }

// A path as recorded, or none where it does not name exactly one file (a NUL byte, written
// out or escaped, would end it early).
std::optional<fs::path> decode(const Json& j) {
  if (!j.is_string()) return std::nullopt;
  std::optional<std::string> bytes = decode_trash_info_path(j.get_ref<const std::string&>());
  if (!bytes) return std::nullopt;
  return fs::path(std::move(*bytes));
}

std::optional<std::uint64_t> number(const Json& j, const char* key) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_number_unsigned()) return std::nullopt;
  return it->get<std::uint64_t>();
}

std::optional<TrashRecordBatch> parse_batch(const Json& j) {
  if (!j.is_object() || !j.contains("items") || !j["items"].is_array()) return std::nullopt;
  TrashRecordBatch b;
  b.at_secs = number(j, "atSecs").value_or(0);
  for (const Json& it : j["items"]) {
    if (!it.is_object()) return std::nullopt;
    TrashRecordItem item;
    auto original = decode(it.value("original", Json()));
    auto in_trash = decode(it.value("inTrash", Json()));
    auto info = decode(it.value("info", Json("")));
    auto device = number(it, "device");
    auto inode = number(it, "inode");
    if (!original || !in_trash || !info || !device || !inode) return std::nullopt;
    item.entry = {*original, *in_trash, *info, *device, *inode, number(it, "changedNs").value_or(0)};
    item.size_bytes = number(it, "sizeBytes").value_or(0);
    b.items.push_back(std::move(item));
  }
  return b;
}

Json batch_json(const TrashRecordBatch& b) {
  Json items = Json::array();
  for (const TrashRecordItem& it : b.items) {
    items.push_back(Json{{"original", encode(it.entry.original)},
                         {"inTrash", encode(it.entry.in_trash)},
                         {"info", encode(it.entry.info)},
                         {"device", it.entry.device},
                         {"inode", it.entry.inode},
                         {"changedNs", it.entry.changed_ns},
                         {"sizeBytes", it.size_bytes}});
  }
  return Json{{"atSecs", b.at_secs}, {"items", std::move(items)}};
}

struct Paths {
  fs::path record, lock;
};

Result<Paths> record_paths() {
  fs::path dir = TRY(app_data_dir());
  std::error_code ec;
  fs::create_directories(dir, ec);
  return Paths{dir / "trash_batches.json", dir / "trash_batches.lock"};
}

std::vector<TrashRecordBatch> read_batches(const fs::path& file) {
  const Result<std::string> text = read_bounded(file);
  if (!text) return {};
  return parse_trash_batches(*text);
}

Status write_batches(const fs::path& file, const std::vector<TrashRecordBatch>& batches) {
  Json list = Json::array();
  for (const TrashRecordBatch& b : batches) list.push_back(batch_json(b));
  return write_file_atomic(file, Json{{"batches", std::move(list)}}.dump());
}

std::uint64_t now_secs() {
  const auto secs =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return secs < 0 ? 0 : static_cast<std::uint64_t>(secs);
}

}  // namespace

std::vector<TrashRecordBatch> parse_trash_batches(std::string_view text) {
  std::vector<TrashRecordBatch> out;
  // The record is four levels deep; a deeper value is not one, and is never built.
  const Result<Json> j = parse_json_limited(text, {.max_bytes = text.size(), .max_depth = 8});
  if (!j || !j->is_object() || !j->contains("batches") || !(*j)["batches"].is_array()) return out;
  for (const Json& b : (*j)["batches"]) {
    if (auto batch = parse_batch(b)) out.push_back(std::move(*batch));
  }
  return out;
}

Status record_trashed(const std::vector<TrashRecordItem>& items) {
  if (items.empty()) return ok_status();
  Paths paths = TRY(record_paths());
  FileLock lock = FileLock::exclusive(paths.lock);
  std::vector<TrashRecordBatch> batches = read_batches(paths.record);
  batches.push_back({now_secs(), items});
  if (batches.size() > kKeptTrashBatches)
    batches.erase(batches.begin(), batches.begin() + static_cast<std::ptrdiff_t>(batches.size() - kKeptTrashBatches));
  return write_batches(paths.record, batches);
}

std::vector<TrashRecordBatch> recorded_batches() {
  Result<Paths> paths = record_paths();
  if (!paths) return {};
  FileLock lock = FileLock::exclusive(paths->lock);
  return read_batches(paths->record);
}

Result<PutBackReport> restore_last_trashed() {
  Paths paths = TRY(record_paths());
  // Held while the batch is put back, so that two requests never handle the same batch.
  FileLock lock = FileLock::exclusive(paths.lock);
  std::vector<TrashRecordBatch> batches = read_batches(paths.record);
  PutBackReport report;
  if (batches.empty()) return report;
  const TrashRecordBatch last = std::move(batches.back());
  batches.pop_back();
  if (Status s = write_batches(paths.record, batches); !s) return Err{"Could not update the Trash record: " + s.error()};
  for (const TrashRecordItem& it : last.items) {
    Status s = put_back_entry(it.entry);
    if (s) {
      report.restored.push_back(path_text(it.entry.original));
      report.restored_bytes = sat_add(report.restored_bytes, it.size_bytes);
    } else {
      report.not_restored.push_back({path_text(it.entry.original), s.error()});
    }
  }
  return report;
}

Json put_back_report_json(const PutBackReport& report) {
  Json not_restored = Json::array();
  for (const NotRestored& n : report.not_restored) not_restored.push_back(Json{{"path", n.path}, {"reason", n.reason}});
  return Json{{"restored", report.restored}, {"notRestored", std::move(not_restored)},
              {"restoredBytes", report.restored_bytes}};
}

}  // namespace vornix

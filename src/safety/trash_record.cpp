#include "safety/trash_record.hpp"

#include <chrono>

#include "base/json_parse.hpp"
#include "base/path_text.hpp"
#include "base/path_uri.hpp"
#include "base/saturating.hpp"
#include "base/try.hpp"
#include "platform/app_data.hpp"
#include "platform/atomic_file.hpp"
#include "platform/bounded_read.hpp"
#include "platform/file_lock.hpp"
#include "platform/home_dir.hpp"
#include "platform/trash_folders.hpp"
#include "platform/trash_info.hpp"
#include "safety/put_back.hpp"
#include "safety/resolve.hpp"
#include "safety/safety_tables.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

// A record nests four levels deep; anything deeper is not ours.
constexpr std::size_t kRecordDepth = 16;

// Paths are kept byte for byte: percent-encoded, since a name need not be valid UTF-8.
std::string encode(const fs::path& p) { return percent_encode_path(p.native()); }

// A path as recorded, or none where it does not name exactly one file (a NUL byte, written
// out or escaped, would end it early).
std::optional<fs::path> decode(const Json& j) {
  if (!j.is_string()) return std::nullopt;
  std::optional<std::string> bytes = percent_decode_path(j.get_ref<const std::string&>());
  if (!bytes || bytes->empty()) return std::nullopt;
  return fs::path(std::move(*bytes));
}

// A malformed recorded path, kept only to name the refused item: a NUL byte shows as U+FFFD, so
// the text never reads as a shorter path.
std::string shown_only(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\0') out += "\xEF\xBF\xBD";
    else out += c;
  }
  return out;
}

std::optional<std::uint64_t> number(const Json& j, const char* key) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_number_unsigned()) return std::nullopt;
  return it->get<std::uint64_t>();
}

// One item as recorded; what is missing or malformed is named in `defect`, so that the item is
// refused with a reason rather than dropped unseen.
TrashRecordItem parse_item(const Json& it) {
  TrashRecordItem item;
  if (!it.is_object()) {
    item.defect = "not an item";
    return item;
  }
  const Json none;
  const auto original = decode(it.value("original", none));
  const auto in_trash = decode(it.value("inTrash", none));
  const auto device = number(it, "device");
  const auto inode = number(it, "inode");
  const auto changed = number(it, "changedNs");
  if (original) item.entry.original = *original;
  else if (const auto o = it.find("original"); o != it.end() && o->is_string())
    item.entry.original = shown_only(o->get<std::string>());
  item.size_bytes = number(it, "sizeBytes").value_or(0);
  if (!original) item.defect = "no original place";
  else if (!in_trash) item.defect = "no place in the Trash";
  else if (!device) item.defect = "no device";
  else if (!inode || *inode == 0) item.defect = "no inode";
  else if (!changed || *changed == 0) item.defect = "no change time";
  if (!item.defect.empty()) return item;
  item.entry.in_trash = *in_trash;
  item.entry.device = *device;
  item.entry.inode = *inode;
  item.entry.changed_ns = *changed;
  return item;
}

std::optional<TrashRecordBatch> parse_batch(const Json& j) {
  if (!j.is_object() || !j.contains("items") || !j["items"].is_array()) return std::nullopt;
  TrashRecordBatch b;
  b.at_secs = number(j, "atSecs").value_or(0);
  b.unrecorded = number(j, "unrecorded").value_or(0);
  for (const Json& it : j["items"]) b.items.push_back(parse_item(it));
  return b;
}

Json item_json(const TrashRecordItem& it) {
  return Json{{"original", encode(it.entry.original)},
              {"inTrash", encode(it.entry.in_trash)},
              {"device", it.entry.device},
              {"inode", it.entry.inode},
              {"changedNs", it.entry.changed_ns},
              {"sizeBytes", it.size_bytes}};
}

std::string batch_head(const TrashRecordBatch& b, std::uint64_t unrecorded) {
  Json head{{"atSecs", b.at_secs}};
  if (unrecorded > 0) head["unrecorded"] = unrecorded;
  std::string text = head.dump();
  text.pop_back();  // the closing brace: the items follow
  return text + ",\"items\":[";
}

// The batch's text within `room` bytes: all of it, or its first items and the rest counted.
std::optional<std::string> batch_text(const TrashRecordBatch& b, std::size_t room, bool cut) {
  std::vector<std::string> items;
  std::size_t size = 0;
  for (const TrashRecordItem& it : b.items) {
    items.push_back(item_json(it).dump());
    size += items.back().size() + 1;
  }
  const std::string whole = batch_head(b, b.unrecorded);
  if (whole.size() + size + 2 <= room) {
    std::string out = whole;
    for (std::size_t i = 0; i < items.size(); ++i) out += (i == 0 ? "" : ",") + items[i];
    return out + "]}";
  }
  if (!cut) return std::nullopt;
  // The count of left-out items is written before them: room for its longest spelling.
  const std::string head = batch_head(b, UINT64_MAX);
  std::string out;
  std::size_t kept = 0;
  for (; kept < items.size() && head.size() + out.size() + items[kept].size() + 3 <= room; ++kept)
    out += (kept == 0 ? "" : ",") + items[kept];
  return batch_head(b, sat_add(b.unrecorded, items.size() - kept)) + out + "]}";
}

struct Paths {
  fs::path record, lock;
};

Result<Paths> record_paths() {
  fs::path dir = TRY(app_data_dir());
  // The lock is taken even to read; a folder that cannot be made shows when the lock or the
  // record is written.
  (void)make_private_folder(dir);
  return Paths{dir / "trash_batches.json", dir / "trash_batches.lock"};
}

// The record's text, read without following a link, without blocking on a pipe, and never
// beyond the cap: nothing when there is no record, else why it cannot be taken as one.
Result<std::optional<std::string>> read_record(const fs::path& file) {
  std::error_code ec;
  if (fs::symlink_status(file, ec).type() == fs::file_type::not_found) return std::optional<std::string>{};
  std::string text = TRY(read_bounded(file, {kTrashRecordCap}));
  return std::optional<std::string>(std::move(text));
}

// The batches to append to: a record that cannot be read is replaced, never parsed.
std::vector<TrashRecordBatch> batches_or_none(const fs::path& file) {
  Result<std::optional<std::string>> text = read_record(file);
  if (!text || !*text) return {};
  return parse_trash_batches(**text);
}

std::uint64_t now_secs() {
  const auto secs =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return secs < 0 ? 0 : static_cast<std::uint64_t>(secs);
}

}  // namespace

std::string trash_record_text(std::vector<TrashRecordBatch> batches, std::uint64_t cap) {
  if (batches.size() > kKeptTrashBatches)
    batches.erase(batches.begin(), batches.begin() + static_cast<std::ptrdiff_t>(batches.size() - kKeptTrashBatches));
  const std::string open = "{\"batches\":[", close = "]}";
  std::size_t room = cap > open.size() + close.size() ? static_cast<std::size_t>(cap) - open.size() - close.size() : 0;
  std::vector<std::string> kept;  // newest first
  for (std::size_t i = batches.size(); i-- > 0;) {
    std::optional<std::string> text = batch_text(batches[i], room, kept.empty());
    if (!text || text->size() + (kept.empty() ? 0 : 1) > room) break;
    room -= text->size() + (kept.empty() ? 0 : 1);
    kept.push_back(std::move(*text));
  }
  std::string out = open;
  for (std::size_t i = kept.size(); i-- > 0;) out += kept[i] + (i == 0 ? "" : ",");
  return out + close;
}

std::vector<TrashRecordBatch> parse_trash_batches(std::string_view text) {
  std::vector<TrashRecordBatch> out;
  Result<Json> j = parse_json_limited(text, {static_cast<std::size_t>(kTrashRecordCap), kRecordDepth});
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
  std::vector<TrashRecordBatch> batches = batches_or_none(paths.record);
  batches.push_back({now_secs(), items, 0});
  return write_file_atomic(paths.record, trash_record_text(std::move(batches)));
}

std::vector<TrashRecordBatch> recorded_batches() {
  Result<Paths> paths = record_paths();
  if (!paths) return {};
  FileLock lock = FileLock::exclusive(paths->lock);
  return batches_or_none(paths->record);
}

Result<PutBackReport> restore_last_trashed(Platform platform) {
  Paths paths = TRY(record_paths());
  // Held while the batch is put back, so that two requests never handle the same batch.
  FileLock lock = FileLock::exclusive(paths.lock);
  Result<std::optional<std::string>> text = read_record(paths.record);
  if (!text)
    return Err{"Refused: the record of what went to the Trash cannot be used; nothing was put back: " + text.error()};
  std::vector<TrashRecordBatch> batches = *text ? parse_trash_batches(**text) : std::vector<TrashRecordBatch>{};
  PutBackReport report;
  if (batches.empty()) return report;
  const TrashRecordBatch last = std::move(batches.back());
  batches.pop_back();
  if (Status s = write_file_atomic(paths.record, trash_record_text(std::move(batches))); !s)
    return Err{"Could not update the Trash record: " + s.error()};

  fs::path home = TRY(home_dir());
  const fs::path canon = canonical_home(home);
  const SafetyTables tables = safety_tables(platform, canon);
  Result<std::vector<TrashFolder>> folders = user_trash_folders();
  const std::vector<TrashFolder> trash = folders ? std::move(*folders) : std::vector<TrashFolder>{};
  report.unrecorded = last.unrecorded;
  for (const TrashRecordItem& it : last.items) {
    Status s = put_back_recorded(it, trash, canon, tables);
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
  Json out{{"restored", report.restored}, {"notRestored", std::move(not_restored)},
           {"restoredBytes", report.restored_bytes}};
  if (report.unrecorded > 0) out["unrecorded"] = report.unrecorded;
  return out;
}

}  // namespace vornix

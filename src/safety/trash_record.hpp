#pragma once
// Putting a clean back: every batch moved to the Trash is recorded (original path, place in the
// Trash, identity, size, time) in trash_batches.json of the application-data folder, the last
// 20 batches, written whole under a lock. restore_last_trashed puts the latest batch back.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/json.hpp"
#include "lib/result.hpp"
#include "platform/trash_facility.hpp"

namespace vornix {

constexpr std::size_t kKeptTrashBatches = 20;

struct TrashRecordItem {
  TrashedEntry entry;
  std::uint64_t size_bytes = 0;
};

struct TrashRecordBatch {
  std::uint64_t at_secs = 0;
  std::vector<TrashRecordItem> items;
};

// Appends one batch (nothing for an empty list), dropping the oldest beyond the limit.
Status record_trashed(const std::vector<TrashRecordItem>& items);
// The recorded batches, oldest first; an unreadable or malformed record reads as none.
std::vector<TrashRecordBatch> recorded_batches();
// The same from the record's text: a batch with any malformed item is left out whole.
std::vector<TrashRecordBatch> parse_trash_batches(std::string_view text);

struct NotRestored {
  std::string path;
  std::string reason;
};
struct PutBackReport {
  std::vector<std::string> restored;  // the original paths back in place
  std::vector<NotRestored> not_restored;
  std::uint64_t restored_bytes = 0;
};

// Takes the latest batch off the record and puts back each of its items that can return:
// still in the Trash as the same object, its original path free. Nothing is overwritten; what
// cannot return stays in the Trash and is named in the report. No batch: an empty report.
Result<PutBackReport> restore_last_trashed();

// The report as the command returns it: {"restored": [...], "notRestored": [{"path", "reason"}],
// "restoredBytes": n}.
Json put_back_report_json(const PutBackReport& report);

}  // namespace vornix

#pragma once
// Putting a clean back: every batch moved to the Trash is recorded (original path, place in the
// Trash, identity, size, time) in trash_batches.json of the application-data folder, the last
// 20 batches within 4 MiB, written whole under a lock. restore_last_trashed puts the latest
// batch back. The record is read as untrusted text: a restored backup or a synced folder may
// have put anything there.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.hpp"
#include "base/platform_profile.hpp"
#include "base/result.hpp"
#include "platform/trash_facility.hpp"

namespace vornix {

constexpr std::size_t kKeptTrashBatches = 20;
// The record's largest size. Older batches are dropped to keep within it; a larger file is
// never read: putting back refuses it whole, and the next batch moved replaces it.
constexpr std::uint64_t kTrashRecordCap = std::uint64_t{4} << 20;

struct TrashRecordItem {
  TrashedEntry entry;
  std::uint64_t size_bytes = 0;
  std::string defect;  // read from a record: what is missing or malformed (empty when whole)
};

struct TrashRecordBatch {
  std::uint64_t at_secs = 0;
  std::vector<TrashRecordItem> items;
  std::uint64_t unrecorded = 0;  // items moved but too many to record within the cap
};

// The record's text for these batches: the newest first kept, older ones dropped while the
// whole would exceed `cap`; a newest batch larger than `cap` alone keeps its first items that
// fit and counts the others as unrecorded.
std::string trash_record_text(std::vector<TrashRecordBatch> batches, std::uint64_t cap = kTrashRecordCap);
// The batches of a record's text, oldest first; nothing for a text that is not a record. An
// item that is not whole stays in its batch with its defect named, to be refused with it.
std::vector<TrashRecordBatch> parse_trash_batches(std::string_view text);

// Appends one batch (nothing for an empty list), dropping the oldest beyond the limit.
Status record_trashed(const std::vector<TrashRecordItem>& items);
// The recorded batches, oldest first; an unreadable or malformed record reads as none.
std::vector<TrashRecordBatch> recorded_batches();

struct NotRestored {
  std::string path;
  std::string reason;
};
struct PutBackReport {
  std::vector<std::string> restored;  // the original paths back in place
  std::vector<NotRestored> not_restored;
  std::uint64_t restored_bytes = 0;
  std::uint64_t unrecorded = 0;       // items of the batch that were never recorded
};

// Takes the latest batch off the record and puts back each of its items that can return:
// still in the Trash as the same object, matched to its own description there, its original
// place one the policy admits and free. Nothing is overwritten; what cannot return stays in
// the Trash and is named in the report with the reason; places are judged with the tables of
// `platform`. No batch: an empty report. A record over the cap or not a regular file is
// refused whole and left as it is.
Result<PutBackReport> restore_last_trashed(Platform platform);

// The report as the command returns it: {"restored": [...], "notRestored": [{"path", "reason"}],
// "restoredBytes": n}, with "unrecorded": n added only when some items were never recorded.
Json put_back_report_json(const PutBackReport& report);

}  // namespace vornix

// The record of batches moved to the Trash (trash_batches.json), which a restored backup or a
// synced folder may have replaced.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "safety/trash_record.hpp"

namespace {

bool names_one_file(const std::filesystem::path& p) { return p.native().find('\0') == std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const vornix::TrashRecordBatch& batch : vornix::parse_trash_batches(text)) {
    for (const vornix::TrashRecordItem& item : batch.items) {
      const vornix::TrashedEntry& e = item.entry;
      if (!names_one_file(e.original) || !names_one_file(e.in_trash) || !names_one_file(e.info)) std::abort();
    }
  }
  return 0;
}

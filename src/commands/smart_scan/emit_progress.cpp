#include "commands/smart_scan/emit_progress.hpp"

namespace vornix {

void emit_progress(const AppHandle& app, const std::string& category, std::uint64_t items_scanned,
                   std::uint64_t bytes, bool done) {
  Json payload = Json::object();
  payload["category"] = category;
  payload["itemsScanned"] = items_scanned;
  payload["bytes"] = bytes;
  payload["done"] = done;
  // A broadcast that fails changes nothing for the scan.
  try {
    app.emit("scan://progress", payload);
  } catch (...) {
  }
}

}  // namespace vornix

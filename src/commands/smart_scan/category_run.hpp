#pragma once
// Collects one category's items and announces them on "scan://progress": a first event
// (0, 0), one per item with the running count and bytes, and a last one marked done.
#include <string>
#include <vector>

#include "command/command.hpp"
#include "commands/smart_scan/scan_types.hpp"

namespace vornix {

class CategoryRun {
 public:
  CategoryRun(const AppHandle& app, std::string category);  // sends the first event

  void add(ScanItem item);        // keeps it and sends its event
  void add_quiet(ScanItem item);  // keeps it; its event waits for announce_all()
  void announce_all();            // the events of the items added quietly, in order

  // Sends the last event and hands the items over.
  std::vector<ScanItem> finish();

 private:
  const AppHandle& app_;
  std::string category_;
  std::vector<ScanItem> items_;
  std::size_t announced_ = 0;
  std::uint64_t bytes_ = 0;  // of the announced items
};

}  // namespace vornix

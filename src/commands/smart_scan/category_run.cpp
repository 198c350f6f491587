/*
 * Keeps a category's items and announces each with a running count and byte total. announced_
 * marks how many have had their event, so items added quietly are announced later, in order. Call
 * finish last: it moves the items out.
 */
#include "commands/smart_scan/category_run.hpp"

#include "base/saturating.hpp"
#include "commands/smart_scan/emit_progress.hpp"
#include "fs_walk/fs_walk.hpp"

namespace vornix {

CategoryRun::CategoryRun(const AppHandle& app, std::string category) : app_(app), category_(std::move(category)) {
  emit_progress(app_, category_, 0, 0, false);
}

void CategoryRun::add(ScanItem item) {
  add_quiet(std::move(item));
  announce_all();
}

void CategoryRun::add_quiet(ScanItem item) { items_.push_back(std::move(item)); }

void CategoryRun::announce_all() {
  for (; announced_ < items_.size(); ++announced_) {
    // Saturating, so the total stops at the type's maximum instead of wrapping.
    bytes_ = sat_add(bytes_, items_[announced_].bytes);
    emit_progress(app_, category_, announced_ + 1, bytes_, false);
  }
}

std::vector<ScanItem> CategoryRun::finish() {
  announce_all();
  emit_progress(app_, category_, items_.size(), bytes_, true);
  return std::move(items_);
}

}  // namespace vornix

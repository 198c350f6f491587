#pragma once
// The smart scan: ten categories of reclaimable space under the home folder, scanned one after
// another on the calling thread, each item announced on "scan://progress".
#include <filesystem>

#include "command/command.hpp"
#include "commands/smart_scan/category_rules.hpp"
#include "commands/smart_scan/scan_types.hpp"

namespace vornix {

// Fails only with "Could not resolve $HOME: {error}" (and then sends no event).
Result<ScanResult> run_scan_sync(const AppHandle& app);
// The same scan over a given home folder, outside sources and places (those of the profile
// the application runs, in the product).
ScanResult run_scan_in(const AppHandle& app, const std::filesystem::path& home, const ScanSources& sources,
                       const ScanPlaces& places);

// The command: the scan's result as JSON.
Result<Json> run_smart_scan_command(const Args& args, const AppHandle& app);

}  // namespace vornix

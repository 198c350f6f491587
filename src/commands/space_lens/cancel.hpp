#pragma once
#include <atomic>

namespace vornix {

// The disk map's cancellation flag, shared by every scan in flight: set by cancel_disk_scan,
// cleared by the next scan_disk_usage before its walk starts. Read and written relaxed.
extern std::atomic<bool> CANCEL;

}  // namespace vornix

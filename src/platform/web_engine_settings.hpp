#pragma once
// The settings the desktop program gives its web engine through the environment, which the
// engine's own processes read as they start. They suit Vornix's own few pages, not the web: the
// programs Vornix starts (a browser opened for a link, a tool) get the environment without them.
#include <array>

namespace vornix {

struct WebEngineSetting {
  const char* name;
  const char* value;
};

inline constexpr std::array<WebEngineSetting, 6> kWebEngineSettings{{
    // The engine's watch over the whole system's memory: for the life of the program, shown or
    // hidden, it wakes every few seconds to read the memory statistics a byte per system call,
    // which cost more than the rest of the program at rest. The web and network processes still
    // keep to their ceiling by their own measurements (see web_window.cpp).
    {"WEBKIT_DISABLE_MEMORY_PRESSURE_MONITOR", "1"},
    // Scripts run without the JavaScript compilers, as in a locked-down browser: that spares the
    // compiled code and the compilers' own memory (about 16 MB in the web process, 50 MB once
    // the Disk Map has been drawn) and leaves no writable code in a process that shows names
    // read from the disk. The pages' own work measured the same either way.
    {"JSC_useJIT", "false"},
    // The script heap of a few small pages is collected on the page's own thread, not by a
    // collector thread with a team of marking helpers: those woke together at every collection,
    // a sixth of the web process's thread wakeups with the Overview shown, to mark a few
    // megabytes.
    {"JSC_useConcurrentGC", "false"},
    {"JSC_numberOfGCMarkers", "1"},
    // The C library's allocator instead of the engine's own, which hands freed pages back to the
    // system a tenth of a second after each refresh and takes them again at the next: a churn
    // of page faults and cross-core flushes that was a fifth of the web process's time with the
    // Overview shown. In the program's own process the engine's allocator would also keep a
    // thread waking ten times a second to return pages.
    {"Malloc", "1"},
    // And that allocator gives blocks of 256 KiB and more back to the system when they are
    // freed, instead of keeping them in its heap after a large page (the 5,000 tiles of a Disk
    // Map) has come and gone. The same bar as in the program (see large_blocks.hpp).
    {"MALLOC_MMAP_THRESHOLD_", "262144"},
}};

}  // namespace vornix

#pragma once
// A shared object carried in memory (inside the executable), loaded without a file on disk.
#include <string>

#include "base/result.hpp"

namespace vornix {

// Loads the module made of the bytes [begin, end), under `name`; the loader's handle, or the
// system's or the loader's text for why not.
Result<void*> load_memory_module(const unsigned char* begin, const unsigned char* end, const char* name);

// The address of `symbol` in a loaded module; nullptr when it has none.
void* module_symbol(void* module, const char* symbol);

}  // namespace vornix

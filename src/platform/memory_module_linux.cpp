/*
 * Loads a shared object from bytes held in memory. The bytes are written into an anonymous
 * in-memory file, and then the dynamic loader opens that file through its descriptor path.
 */
#include "platform/memory_module.hpp"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/memory_file.hpp"
#include "platform/unique_fd.hpp"

namespace vornix {

Result<void*> load_memory_module(const unsigned char* begin, const unsigned char* end, const char* name) {
  // The loader needs a file: an anonymous one in memory, so the program stays a single file.
  UniqueFd fd(create_memory_file(name));
  if (!fd.ok()) return Err{std::string(std::strerror(errno))};
  for (const unsigned char* p = begin; p < end;) {
    const ssize_t n = ::write(fd.get(), p, static_cast<std::size_t>(end - p));
    // A write interrupted by a signal is retried; a short write advances `p`, and the rest is
    // written next time round.
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes is treated as a failure, otherwise the loop would never end.
    if (n <= 0) return Err{std::string(std::strerror(errno))};
    p += n;
  }
  const std::string path = descriptor_path(fd.get());
  // RTLD_NOW resolves every symbol now, so unresolved ones fail here rather than at first use;
  // RTLD_LOCAL keeps the module's symbols out of the global lookup.
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* why = ::dlerror();
    return Err{std::string(why != nullptr ? why : "the loader refused the module")};
  }
  return module;
}

void* module_symbol(void* module, const char* symbol) { return ::dlsym(module, symbol); }

}  // namespace vornix

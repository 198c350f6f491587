#include "shell/desktop_launch.hpp"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/memory_file.hpp"
#include "platform/unique_fd.hpp"

// The desktop part, a shared object carried inside the executable (see cmake/desktop.cmake).
// Weak, so that programs built without it (tests, benchmarks) still link.
extern "C" {
extern const unsigned char vornix_desktop_module[] __attribute__((weak));
extern const unsigned char vornix_desktop_module_end[] __attribute__((weak));
}

namespace vornix {
namespace {

int fail(const std::string& why) {
  std::fprintf(stderr, "vornix: couldn't start the desktop interface: %s\n", why.c_str());
  return 1;
}

}  // namespace

int launch_desktop() {
  const unsigned char* p = vornix_desktop_module;
  const unsigned char* const end = vornix_desktop_module_end;
  if (p == nullptr || end <= p) return fail("this build has no desktop part");
  // The loader needs a file: an anonymous one in memory, so the program stays a single file.
  UniqueFd fd(create_memory_file("vornix-desktop"));
  if (!fd.ok()) return fail(std::strerror(errno));
  while (p < end) {
    const ssize_t n = write(fd.get(), p, static_cast<std::size_t>(end - p));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail(std::strerror(errno));
    p += n;
  }
  const std::string path = descriptor_path(fd.get());
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  fd.reset();
  if (!module) return fail(dlerror());
  using Entry = int (*)();
  auto entry = reinterpret_cast<Entry>(dlsym(module, "vornix_desktop_main"));
  if (!entry) return fail("the desktop part has no entry point");
  return entry();
}

}  // namespace vornix

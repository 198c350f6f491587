#include "shell/desktop_launch.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/memory_module.hpp"
#include "platform/web_engine_settings.hpp"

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
  const unsigned char* begin = vornix_desktop_module;
  const unsigned char* const end = vornix_desktop_module_end;
  if (begin == nullptr || end <= begin) return fail("this build has no desktop part");
  // The web engine's settings for our own pages, unless the environment says otherwise. Set
  // before the desktop part loads the engine, whose allocator reads them as it first starts (in
  // this process as in the ones it starts), and while no other thread could read the environment.
  for (const auto& s : kWebEngineSettings) ::setenv(s.name, s.value, 0);
  Result<void*> module = load_memory_module(begin, end, "vornix-desktop");
  if (!module) return fail(module.error());
  using Entry = int (*)();
  auto entry = reinterpret_cast<Entry>(module_symbol(*module, "vornix_desktop_main"));
  if (!entry) return fail("the desktop part has no entry point");
  return entry();
}

}  // namespace vornix

#include "app.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/large_blocks.hpp"
#include "shell/cli.hpp"
#include "shell/context.hpp"
#include "shell/desktop_launch.hpp"
#include "shell/serve.hpp"

namespace vornix {
namespace {

constexpr const char* kUsage =
    "usage: vornix                       start the desktop application\n"
    "       vornix --serve [--port N]    serve the interface on 127.0.0.1 and print its address\n"
    "       vornix call <command> [<json-object>] [--events]\n"
    "                                    run one command; `vornix call --list` lists them,\n"
    "                                    `vornix call <command> --help` explains one\n"
    "       vornix --version             print the version\n"
    "       vornix --help                print this help\n";

int usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace

int run(int argc, char** argv) {
  // The desktop program and the headless server stay up all day: a Disk Map's or a scan's large
  // answers are given back to the system when done, not kept in the heap.
  return_large_blocks_when_freed();
  const std::string first = argc > 1 ? argv[1] : "";
  if (first == "call") return run_call(argc - 2, argv + 2);
  if (first == "--help" || first == "-h") {
    std::printf("Vornix %s: find and reclaim disk space, tidy what starts at login, watch the machine.\n\n%s"
                "\nNothing is deleted outright: every removal goes to the Trash.\n",
                kVersion, kUsage);
    return 0;
  }
  if (first == "--version" || first == "-V") return std::printf("vornix %s\n", kVersion), 0;

  if (first == "--serve") {
    int port = 0;
    std::string system_root = "/";
    Platform platform = build_platform();
    for (int i = 2; i < argc; ++i) {
      const std::string a = argv[i];
      if (a == "--port" && i + 1 < argc) {
        char* end = nullptr;
        const long p = std::strtol(argv[++i], &end, 10);
        if (*end != '\0' || p < 0 || p > 65535) return usage();
        port = static_cast<int>(p);
      } else if (a == "--system-root" && i + 1 < argc && argv[i + 1][0] == '/') {
        // Hidden, for browser tests: a fixture folder whose Applications and
        // Applications/Utilities the inventory reads instead of the system's.
        system_root = argv[++i];
      } else if (a == "--platform" && i + 1 < argc && parse_platform(argv[i + 1])) {
        // Hidden, for tests: the other platform profile's places and tools.
        platform = *parse_platform(argv[++i]);
      } else {
        return usage();
      }
    }
    build_context_or_exit();
    return run_serve(port, {}, system_root, platform);
  }
  if (!first.empty()) return usage();

  return launch_desktop();
}

}  // namespace vornix

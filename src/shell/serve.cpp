#include "shell/serve.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "command/events.hpp"
#include "command/runtime.hpp"
#include "platform/stop_signals.hpp"
#include "shell/bridge.hpp"
#include "shell/startup.hpp"

namespace vornix {
namespace {

// Without windows, "show" has nothing to do; exit ends the serve loop.
class HeadlessHost : public WindowHost {
 public:
  explicit HeadlessHost(std::function<void(int)> exit) : exit_(std::move(exit)) {}
  void show_main_window() override {}
  void request_exit(int code, bool) override { exit_(code); }
  std::optional<std::string> pick_folder(const std::string&) override { return std::nullopt; }

 private:
  std::function<void(int)> exit_;
};

}  // namespace

int run_serve(int port, std::function<void(const std::string& url)> on_ready, const std::filesystem::path& system_root,
              Platform platform) {
  const StopSignals stop_signals;
  if (!stop_signals.ok()) {
    std::fprintf(stderr, "vornix: cannot create a pipe\n");
    return 1;
  }

  std::atomic<int> exit_code{0};
  EventBus bus;
  Runtime rt;
  Bridge* bridge_ptr = nullptr;
  HeadlessHost host([&](int code) {
    exit_code = code;
    // Answer the request first; the bridge stops from another thread.
    std::thread([&bridge_ptr] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (bridge_ptr) bridge_ptr->stop();
    }).detach();
  });
  AppHandle app{&bus, &rt, &host};
  app.system_root = system_root;
  app.platform = platform;
  Bridge bridge(app);
  bridge_ptr = &bridge;
  auto bound = bridge.bind(port);
  if (!bound) {
    std::fprintf(stderr, "vornix: %s\n", bound.error().c_str());
    return 1;
  }
  std::thread sig([&] {
    stop_signals.wait();
    bridge.stop();
  });
  start_background_work(app);
  const std::string url = bridge.page_url("main");
  if (on_ready) {
    on_ready(url);
  } else {
    std::printf("Vornix is serving on %s\n", url.c_str());
    std::fflush(stdout);
  }
  bridge.serve();
  // Wake the signal thread if the loop ended for another reason.
  stop_signals.notify();
  sig.join();
  // Commands still running (a long scan, a walk waiting on a share that stopped answering) are
  // not waited for: they end with the process, as in the desktop application.
  std::fflush(nullptr);
  std::_Exit(exit_code);
}

}  // namespace vornix

#include "shell/serve.hpp"

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include "lib/startup.hpp"
#include "shell/bridge.hpp"
#include "shell/events.hpp"
#include "shell/runtime.hpp"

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

int run_serve(int port, std::function<void(const std::string& url)> on_ready) {
  // Signals are taken by one waiting thread; every other thread inherits the blocked mask.
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  signal(SIGPIPE, SIG_IGN);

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
  Bridge bridge(app);
  bridge_ptr = &bridge;
  auto bound = bridge.bind(port);
  if (!bound) {
    std::fprintf(stderr, "vornix: %s\n", bound.error().c_str());
    return 1;
  }
  std::thread sig([&] {
    int got = 0;
    sigwait(&set, &got);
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
  pthread_kill(sig.native_handle(), SIGTERM);
  sig.join();
  return exit_code;
}

}  // namespace vornix

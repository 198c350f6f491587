#include "shell/serve.hpp"

#include <unistd.h>
#include <signal.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <thread>

#include "platform/cloexec_pipe.hpp"
#include "shell/startup.hpp"
#include "shell/bridge.hpp"
#include "command/events.hpp"
#include "command/runtime.hpp"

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

// Where the signal handler writes; a handler can reach nothing else.
int g_stop_pipe_write = -1;

void on_stop_signal(int) {
  const char c = 1;
  if (g_stop_pipe_write >= 0) (void)!::write(g_stop_pipe_write, &c, 1);
}

}  // namespace

int run_serve(int port, std::function<void(const std::string& url)> on_ready, const std::filesystem::path& system_root,
              Platform platform) {
  // SIGINT and SIGTERM reach a waiting thread through a pipe. A blocked signal mask would not
  // do: libraries start threads of their own before main (WebKit's allocator does), and any
  // thread with the signal unblocked would take the default action and end the process.
  int stop_pipe[2];
  if (!cloexec_pipe(stop_pipe)) {
    std::fprintf(stderr, "vornix: cannot create a pipe\n");
    return 1;
  }
  g_stop_pipe_write = stop_pipe[1];
  struct sigaction sa {};
  sa.sa_handler = on_stop_signal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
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
    char c = 0;
    while (::read(stop_pipe[0], &c, 1) < 0 && errno == EINTR) {
    }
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
  const char wake = 0;
  (void)!::write(stop_pipe[1], &wake, 1);
  sig.join();
  g_stop_pipe_write = -1;
  ::close(stop_pipe[0]);
  ::close(stop_pipe[1]);
  // Commands still running (a long scan, a walk waiting on a share that stopped answering) are
  // not waited for: they end with the process, as in the desktop application.
  std::fflush(nullptr);
  ::_exit(exit_code);
}

}  // namespace vornix

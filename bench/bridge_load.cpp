// The loopback bridge, quiet and under hostile load, against a `vornix --serve` on a scratch home.
// Quiet: quick commands asked one after another, each on its own connection, beside the same
// commands dispatched in this process (what the bridge adds is the difference of the medians).
// Crowded: the server holds 100 slow token-less clients (each trickling a header line every 2 s)
// and 100 event listeners while the page fires rounds of 200 concurrent command requests. Prints
// the medians, the crowded p95 and worst answer time, the requests left unanswered, and the
// server's peak memory (VmHWM).
//
//   build/bridge_load [--bin build/vornix] [--quiet 200] [--rounds 3] [--slow 100] [--listeners 100] [--page 200]
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "command/events.hpp"
#include "command/runtime.hpp"
#include "shell/command_table.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

int connect_to(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    if (fd >= 0) ::close(fd);
    return -1;
  }
  return fd;
}

// Loops because send may take only part of the string. MSG_NOSIGNAL makes a closed peer return
// false instead of raising SIGPIPE.
bool send_all(int fd, const std::string& s) {
  std::size_t off = 0;
  while (off < s.size()) {
    const ssize_t n = ::send(fd, s.data() + off, s.size() - off, MSG_NOSIGNAL);
    if (n <= 0) return false;
    off += static_cast<std::size_t>(n);
  }
  return true;
}

// rfind(key, 0) == 0 is a prefix test. strtol skips the padding, so "VmHWM:   12345 kB" gives
// 12345. Returns -1 if the key is absent or the file cannot be read.
long status_kb(pid_t pid, const char* key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + std::strlen(key), nullptr, 10);
  return -1;
}

struct Server {
  pid_t pid = -1;
  int port = 0;
  std::string token;
};

// The child's stdout goes to a pipe and its HOME is the scratch folder. Port 0 lets the server
// pick its own port.
Server start_server(const std::string& bin, const std::string& home) {
  int out[2];
  if (::pipe(out) != 0) std::exit(1);
  Server s;
  s.pid = ::fork();
  if (s.pid == 0) {
    ::dup2(out[1], 1);
    ::close(out[0]);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 2);
    ::setenv("HOME", home.c_str(), 1);
    ::execl(bin.c_str(), bin.c_str(), "--serve", "--port", "0", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  // The parent closed its copy of the write end, so if the server exits before printing, this read
  // sees end of file instead of blocking.
  std::string line;
  char ch;
  while (::read(out[0], &ch, 1) == 1 && ch != '\n') line += ch;
  ::close(out[0]);
  const auto at = line.find("http://127.0.0.1:");
  const auto tok = line.find("token=");
  if (at == std::string::npos || tok == std::string::npos) {
    std::fprintf(stderr, "bridge_load: the server did not print its address: %s\n", line.c_str());
    std::exit(1);
  }
  s.port = std::atoi(line.c_str() + at + 17);
  // The token is everything after "token=" to the end of the line.
  s.token = line.substr(tok + 6);
  return s;
}

// One page request on its own connection: milliseconds to the whole answer, or -1.
double page_request(int port, const std::string& request, std::chrono::milliseconds give_up) {
  const auto t0 = Clock::now();
  const int fd = connect_to(port);
  if (fd < 0) return -1;
  double ms = -1;
  if (send_all(fd, request)) {
    std::string got;
    char buf[16384];
    const auto end = t0 + give_up;
    // need stays npos until the full header and its Content-Length have arrived. An answer without
    // Content-Length therefore ends only by close or timeout, giving -1.
    std::size_t need = std::string::npos;
    while (Clock::now() < end) {
      pollfd p{fd, POLLIN, 0};
      // The deadline counts from before the connect. Waiting at least 1 ms keeps poll from
      // returning immediately when less than a millisecond is left.
      const int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
      if (::poll(&p, 1, std::max(left, 1)) <= 0) break;
      const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      got.append(buf, static_cast<std::size_t>(n));
      if (need == std::string::npos) {
        const auto head_end = got.find("\r\n\r\n");
        const auto cl = got.find("Content-Length: ");
        if (head_end != std::string::npos && cl != std::string::npos && cl < head_end)
          need = head_end + 4 + std::strtoul(got.c_str() + cl + 16, nullptr, 10);
      }
      if (need != std::string::npos && got.size() >= need) {
        // Any complete answer that is not a 200 still returns -1.
        if (got.rfind("HTTP/1.1 200", 0) == 0) ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        break;
      }
    }
  }
  ::close(fd);
  return ms;
}

double percentile(std::vector<double> v, double q) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  // Rounds to the nearest rank. For 200 samples, p95 is index 0.95 × 199 + 0.5, truncated to 189.
  // Returns -1 when there are no samples.
  return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

// Milliseconds from dispatching `command` in this process to its answer.
double in_process(const vornix::AppHandle& app, const std::string& command) {
  std::promise<void> answered;
  const auto t0 = Clock::now();
  // Takes the time whether the command succeeds or fails. The wait holds until the callback fires,
  // on whatever thread runs it.
  vornix::dispatch(app, command, vornix::Json::object(), [&](vornix::Outcome) { answered.set_value(); });
  answered.get_future().wait();
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
  // By default the server binary is the vornix file beside this benchmark.
  std::string bin = std::filesystem::path(argv[0]).parent_path() / "vornix";
  int quiet = 200, rounds = 3, n_slow = 100, n_listeners = 100, n_page = 200;
  // Options come in pairs, so an unknown flag is skipped together with its value.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--bin") bin = argv[i + 1];
    if (a == "--quiet") quiet = std::atoi(argv[i + 1]);
    if (a == "--rounds") rounds = std::atoi(argv[i + 1]);
    if (a == "--slow") n_slow = std::atoi(argv[i + 1]);
    if (a == "--listeners") n_listeners = std::atoi(argv[i + 1]);
    if (a == "--page") n_page = std::atoi(argv[i + 1]);
  }
  signal(SIGPIPE, SIG_IGN);
  rlimit rl{};
  ::getrlimit(RLIMIT_NOFILE, &rl);
  // Raises the open-file limit to the hard maximum, because the slow clients, the listeners and
  // each round of page requests all hold sockets in this process.
  rl.rlim_cur = rl.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &rl);

  char home_tpl[] = "/tmp/vornix-bridge-load-XXXXXX";
  const std::string home = ::mkdtemp(home_tpl);
  const Server s = start_server(bin, home);
  const std::string host = "Host: 127.0.0.1:" + std::to_string(s.port) + "\r\n";
  std::this_thread::sleep_for(300ms);
  // Memory is read after a short pause, as an idle baseline before any load.
  const long rss_idle = status_kb(s.pid, "VmRSS:");

  // Quiet: one request at a time, nothing else connected; the same commands in this process.
  ::setenv("HOME", home.c_str(), 1);
  // HOME was set just above, so this in-process runtime works on the same scratch home as the
  // server.
  vornix::EventBus bus;
  vornix::Runtime runtime;
  const vornix::AppHandle app{&bus, &runtime, nullptr};
  for (const std::string command : {"plugin:app|version", "get_trash_size"}) {
    // The URL path percent-encodes ':' as %3A and '|' as %7C.
    const std::string path = command == "plugin:app|version" ? "plugin%3Aapp%7Cversion" : command;
    const std::string ask = "POST /ipc/" + path + " HTTP/1.1\r\n" + host + "X-Vornix-Token: " + s.token +
                            "\r\nContent-Type: application/json\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
    std::vector<double> over_bridge, here;
    // Bridge and in-process calls alternate, so drift in load affects both alike. Failed bridge
    // calls are left out of the median but counted in the printed "answered".
    for (int i = 0; i < quiet; ++i) {
      const double ms = page_request(s.port, ask, 10s);
      if (ms >= 0) over_bridge.push_back(ms);
      here.push_back(in_process(app, command));
    }
    const double b = percentile(over_bridge, 0.5), h = percentile(here, 0.5);
    std::printf("quiet %s: over the bridge median %.2f ms (p95 %.2f), in process median %.2f ms: the bridge adds %.2f ms (%zu of %d answered)\n",
                command.c_str(), b, percentile(over_bridge, 0.95), h, b - h, over_bridge.size(), quiet);
  }

  // The hostile crowd: slow token-less heads, and listeners that read what they are sent.
  std::vector<int> slow, listeners;
  for (int i = 0; i < n_slow; ++i) {
    const int fd = connect_to(s.port);
    // These send a request line and Host with no blank line and no token, so their header never
    // completes. Only clients whose first send worked are kept.
    if (fd >= 0 && send_all(fd, "GET / HTTP/1.1\r\n" + host)) slow.push_back(fd);
  }
  for (int i = 0; i < n_listeners; ++i) {
    const int fd = connect_to(s.port);
    // This request is complete, carrying the token in the query and ending with a blank line.
    if (fd >= 0 && send_all(fd, "GET /events?token=" + s.token + " HTTP/1.1\r\n" + host + "\r\n")) listeners.push_back(fd);
  }
  std::atomic<bool> done{false};
  std::atomic<int> slow_cut{0}, listeners_closed{0};
  // Every 2 s each slow client sends another header line. The 100 ms sleep steps let the thread
  // stop quickly once done is set.
  std::thread trickle([&] {
    for (int line = 0; !done; ++line) {
      for (int& fd : slow)
        if (fd >= 0 && !send_all(fd, "X-Trickle-" + std::to_string(line) + ": 1\r\n")) {
          ::close(fd);
          fd = -1;
          // A failed send means the server dropped the client, so the socket is closed and counted
          // here.
          ++slow_cut;
        }
      for (int i = 0; i < 20 && !done; ++i) std::this_thread::sleep_for(100ms);
    }
  });
  std::thread drain([&] {
    std::vector<pollfd> ps;
    for (int fd : listeners) ps.push_back({fd, POLLIN, 0});
    char buf[16384];
    while (!done) {
      // poll skips entries with a negative fd, so closed listeners drop out.
      if (::poll(ps.data(), ps.size(), 100) <= 0) continue;
      for (auto& p : ps)
        if (p.fd >= 0 && (p.revents & (POLLIN | POLLHUP | POLLERR)) && ::recv(p.fd, buf, sizeof buf, 0) <= 0) {
          ::close(p.fd);
          p.fd = -1;
          // When recv returns 0 or an error, the server has closed the stream.
          ++listeners_closed;
        }
    }
  });
  // Gives the crowd time to connect before the timed rounds begin.
  std::this_thread::sleep_for(1s);

  const std::string request = "POST /ipc/get_cleaned_stats HTTP/1.1\r\n" + host + "X-Vornix-Token: " + s.token +
                              "\r\nContent-Type: application/json\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
  std::vector<double> times;
  int unanswered = 0;
  for (int r = 0; r < rounds; ++r) {
    std::vector<double> ms(static_cast<std::size_t>(n_page), -1);
    std::atomic<bool> go{false};
    std::vector<std::thread> page;
    for (int i = 0; i < n_page; ++i)
      page.emplace_back([&, i] {
        while (!go) std::this_thread::yield();
        ms[static_cast<std::size_t>(i)] = page_request(s.port, request, 10s);
      });
    go = true;
    for (auto& t : page) t.join();
    // A negative result means no 200 answer within 10 s.
    for (double m : ms) (m < 0 ? (void)++unanswered : times.push_back(m));
    std::this_thread::sleep_for(500ms);
  }
  // Read while the crowd is still connected. VmHWM is the server's peak resident memory.
  const long hwm = status_kb(s.pid, "VmHWM:");
  const long rss = status_kb(s.pid, "VmRSS:");
  // Stops both helper threads, which are joined before their counts are printed.
  done = true;
  trickle.join();
  drain.join();

  std::printf("bridge under load: %d slow token-less clients (%d cut by the server), %d listeners (%d closed by the server)\n",
              static_cast<int>(slow.size()), slow_cut.load(), static_cast<int>(listeners.size()), listeners_closed.load());
  std::printf("page requests: %d rounds of %d concurrent; answered %zu, unanswered within 10 s %d\n", rounds, n_page,
              times.size(), unanswered);
  std::printf("crowded page answer time: median %.1f ms, p95 %.1f ms, worst %.1f ms\n", percentile(times, 0.5),
              percentile(times, 0.95), times.empty() ? -1.0 : *std::max_element(times.begin(), times.end()));
  std::printf("server memory: idle %ld KiB, after %ld KiB, peak (VmHWM) %ld KiB\n", rss_idle, rss, hwm);

  for (int fd : slow)
    if (fd >= 0) ::close(fd);
  ::kill(s.pid, SIGTERM);
  int st = 0;
  ::waitpid(s.pid, &st, 0);
  std::filesystem::remove_all(home);
  // Only crowded requests that got no answer affect the exit status. Quiet-phase failures do not.
  return unanswered == 0 ? 0 : 1;
}

// The bridge against clients that do not play by the rules: each served by a real bridge on an
// ephemeral port, with raw sockets where a well-behaved HTTP client would not do the harm.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "shell/assets.hpp"
#include "shell/bridge.hpp"
#include "support/served_bridge.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A raw connection to the bridge, closed on destruction.
struct RawClient {
  // Stays -1 when connect fails; the tests check `fd >= 0` before relying on the connection.
  int fd = -1;

  // Connects only to the loopback address; on a failed connect the socket is closed at once, so
  // the destructor never closes it a second time.
  explicit RawClient(int port) {
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      ::close(fd);
      fd = -1;
    }
  }
  ~RawClient() {
    if (fd >= 0) ::close(fd);
  }
  // Copying is deleted so that two objects never close the same descriptor.
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  // False once the peer has closed or reset the connection.
  bool send(const std::string& s) {
    std::size_t off = 0;
    while (off < s.size()) {
      // Waits up to 2000 ms for room to write. A timeout also returns false, so a server that
      // stops reading until the kernel buffers fill counts the same as one that closed.
      pollfd p{fd, POLLOUT, 0};
      if (::poll(&p, 1, 2000) <= 0 || (p.revents & (POLLERR | POLLHUP))) return false;
      // MSG_NOSIGNAL makes a write to a reset connection return an error instead of raising
      // SIGPIPE and ending the test process.
      const ssize_t n = ::send(fd, s.data() + off, s.size() - off, MSG_NOSIGNAL);
      if (n <= 0) return false;
      // A short send only advances the offset, and the loop sends the rest.
      off += static_cast<std::size_t>(n);
    }
    return true;
  }
  // Whatever arrives within `wait`, until the peer closes. `closed` tells whether it did.
  std::string receive(std::chrono::milliseconds wait, bool* closed = nullptr) {
    std::string got;
    const auto end = Clock::now() + wait;
    if (closed) *closed = false;
    // Each poll is given only the time still left, so the whole call ends close to `wait` however
    // the data arrives in pieces.
    while (Clock::now() < end) {
      pollfd p{fd, POLLIN, 0};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      // The floor of 1 ms keeps a remainder that rounds down to 0 from becoming a poll that
      // returns at once. A poll timeout ends the loop with `closed` left false.
      if (::poll(&p, 1, static_cast<int>(std::max<long long>(left, 1))) <= 0) break;
      char buf[65536];
      const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      // recv returns 0 on an orderly close and a negative value on a reset; both count as closed.
      if (n <= 0) {
        if (closed) *closed = true;
        break;
      }
      got.append(buf, static_cast<std::size_t>(n));
    }
    return got;
  }
  // What arrives until `needle` is among it, the peer closes, or `wait` ends.
  std::string receive_until(const std::string& needle, std::chrono::milliseconds wait) {
    std::string got;
    const auto end = Clock::now() + wait;
    while (got.find(needle) == std::string::npos && Clock::now() < end) {
      bool closed = false;
      // Reads in slices of at most 20 ms so the needle is looked for often. A 2000 ms wait is
      // about 100 slices, and the loop stops at the first slice that completes the needle.
      got += receive(std::chrono::duration_cast<std::chrono::milliseconds>(std::min<Clock::duration>(end - Clock::now(), 20ms)), &closed);
      if (closed) break;
    }
    return got;
  }
  // Whether the peer has closed (or reset) the connection within `wait`, reading past any answer.
  bool closed_within(std::chrono::milliseconds wait) {
    bool closed = false;
    // The received bytes are thrown away, so an answer sent just before the close does not make
    // the connection look open.
    receive(wait, &closed);
    return closed;
  }
};

// Each test calls start first, with the limits it needs; `served` holds the bridge and its port
// for the rest of the test.
struct HostileFixture : ::testing::Test {
  testing::ServedBridge served;

  void start(BridgeLimits limits = {}) { testing::serve_bridge(served, limits); }

  std::string host() const { return testing::bridge_host(served); }
  httplib::Headers auth() const { return testing::page_headers(served); }
  // The page's own request, with a client that gives up after `wait`.
  httplib::Result page_request(std::chrono::seconds wait = 3s) {
    httplib::Client c("127.0.0.1", served.port);
    c.set_connection_timeout(wait);
    c.set_read_timeout(wait);
    c.set_write_timeout(wait);
    return c.Post("/ipc/plugin%3Aapp%7Cversion", auth(), "{}", "application/json");
  }
  std::string events_request() const {
    // Puts the token in the query string rather than in a header, as a plain GET on the events
    // stream would.
    return "GET /events?token=" + served.bridge->token() + " HTTP/1.1\r\nHost: " + host() + "\r\n\r\n";
  }
};

// Balanced brackets only, 2 × depth characters long; nested(3) is "[[[]]]".
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// --- arguments nested beyond reason -----------------------------------------------------------

TEST_F(HostileFixture, DeeplyNestedArgumentsAreRefusedNotFollowedIntoTheStack) {
  start();
  httplib::Client c("127.0.0.1", served.port);
  // 100000 levels is far past the 512-level limit named in the expected refusal; a parser that
  // recursed per level could exhaust the stack here.
  auto r = c.Post("/ipc/trash_paths", auth(), "{\"paths\":" + nested(100000) + "}", "application/json");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 400);
  EXPECT_EQ(r->body, "\"Refused: JSON nested deeper than 512 levels\"");
  // The bridge is still there.
  auto after = page_request();
  ASSERT_TRUE(after);
  EXPECT_EQ(after->status, 200);
}

TEST(CommandLineArguments, DeeplyNestedArgumentsExitTwoWithAClearError) {
  // Through the command line, a crash would show as a nonzero signal; the expected result is exit
  // code 2, nothing on stdout and the message on stderr.
  auto r = testing::run_vornix({"call", "trash_paths", "{\"paths\":" + nested(60000) + "}"});
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("nested deeper than 512 levels"), std::string::npos) << r.err;
}

// --- ranges -----------------------------------------------------------------------------------

TEST_F(HostileFixture, OverlappingRangesGetTheAssetOnceNotOncePerRange) {
  start();
  const EmbeddedAsset* page = find_asset("index.html");
  ASSERT_NE(page, nullptr);
  std::string many = "bytes=0-";
  // 300 ranges that all start at 0; the bridge must answer 200 with the asset once, not 300
  // copies.
  for (int i = 0; i < 299; ++i) many += ",0-";
  httplib::Client c("127.0.0.1", served.port);
  auto r = c.Get("/", {{"Host", host()}, {"Range", many}});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  EXPECT_EQ(r->body.size(), page->data.size());

  const std::uint64_t size = page->data.size();
  struct Case {
    std::string range;
    int status;
    std::string content_range;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"bytes=2-5", 206, "bytes 2-5/" + std::to_string(size), std::string(page->data.substr(2, 4))},
      {"bytes=-3", 206, "bytes " + std::to_string(size - 3) + "-" + std::to_string(size - 1) + "/" + std::to_string(size),
       std::string(page->data.substr(size - 3))},
      {"bytes=0-1,4-5", 200, "", std::string(page->data)},
      {"bytes=" + std::to_string(size) + "-", 416, "bytes */" + std::to_string(size), ""},
      {"lines=1-2", 200, "", std::string(page->data)},
  };
  for (const auto& k : cases) {
    auto one = c.Get("/", {{"Host", host()}, {"Range", k.range}});
    ASSERT_TRUE(one) << k.range;
    EXPECT_EQ(one->status, k.status) << k.range;
    // The expected empty Content-Range in some cases relies on get_header_value returning "" when
    // the header is absent.
    EXPECT_EQ(one->get_header_value("Content-Range"), k.content_range) << k.range;
    EXPECT_EQ(one->body, k.body) << k.range;
  }
}

// --- request heads ----------------------------------------------------------------------------

TEST_F(HostileFixture, AnEndlessRequestHeadIsCutOffEarly) {
  start();
  RawClient flood(served.port);
  ASSERT_GE(flood.fd, 0);
  // The head has no closing blank line, so the server keeps reading header lines.
  ASSERT_TRUE(flood.send("GET / HTTP/1.1\r\nHost: " + host() + "\r\n"));
  // Kernel buffers take a few MiB whatever the server does; the server must stop long before 32.
  const std::string line = "X-Fill: " + std::string(1000, 'x') + "\r\n";
  std::size_t sent = 0;
  bool cut = false;
  while (sent < (32u << 20)) {
    if (!flood.send(line)) {
      cut = true;
      break;
    }
    sent += line.size();
  }
  // If every send went through, the kernel may have absorbed what the server refused to read; the
  // server must then close within 2 s.
  if (!cut) cut = flood.closed_within(2000ms);
  EXPECT_TRUE(cut) << "still reading after " << sent << " bytes";
  EXPECT_LT(sent, 32u << 20);
}

TEST_F(HostileFixture, TooManyHeaderLinesAreRefused) {
  start();
  RawClient c(served.port);
  std::string head = "GET / HTTP/1.1\r\nHost: " + host() + "\r\n";
  // 150 extra header lines on top of Host must get 431 rather than be parsed.
  for (int i = 0; i < 150; ++i) head += "X-" + std::to_string(i) + ": 1\r\n";
  ASSERT_TRUE(c.send(head + "\r\n"));
  const std::string answer = c.receive_until("\r\n\r\n", 2000ms);
  // rfind with position 0 is a prefix test: it returns 0 only if the answer starts with the status
  // line.
  EXPECT_EQ(answer.rfind("HTTP/1.1 431", 0), 0u) << answer.substr(0, 80);
}

TEST_F(HostileFixture, ATokenlessBodyIsNeverRead) {
  start();
  RawClient c(served.port);
  // A gigabyte announced and never sent: the refusal comes at once, from the head alone.
  ASSERT_TRUE(c.send("POST /ipc/open_main HTTP/1.1\r\nHost: " + host() +
                     "\r\nContent-Type: application/json\r\nContent-Length: 1000000000\r\n\r\n"));
  // If the bridge waited for the announced body, no answer would come within 2 s, because the body
  // is never sent.
  const std::string answer = c.receive_until("\r\n\r\n", 2000ms);
  EXPECT_EQ(answer.rfind("HTTP/1.1 403", 0), 0u) << answer.substr(0, 80);
}

// --- request framing --------------------------------------------------------------------------

TEST_F(HostileFixture, ARequestWhoseLengthIsAmbiguousIsRefusedAndNothingBehindItIsRead) {
  start();
  // What hides behind the first body if one reader goes by the length and another by the
  // chunks: a second request, which must never be answered.
  const std::string smuggled = "GET /index.html HTTP/1.1\r\nHost: " + host() + "\r\n\r\n";
  struct Case {
    std::string name, framing, body;
    int status;
  };
  // The first two cases send both a length and chunks; the next two send two lengths, equal or
  // differing only in name case. The last two frame the body one way and are the controls, which
  // get 200.
  const std::vector<Case> cases = {
      {"length and chunks", "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n", "0\r\n\r\n" + smuggled, 400},
      {"chunks and length", "Transfer-Encoding: chunked\r\nContent-Length: 2\r\n", "2\r\n{}\r\n0\r\n\r\n" + smuggled, 400},
      {"two equal lengths", "Content-Length: 2\r\nContent-Length: 2\r\n", "{}" + smuggled, 400},
      {"two lengths", "Content-Length: 2\r\ncontent-length: 40\r\n", "{}" + smuggled, 400},
      {"one length", "Content-Length: 2\r\n", "{}", 200},
      {"chunks alone", "Transfer-Encoding: chunked\r\n", "2\r\n{}\r\n0\r\n\r\n", 200},
  };
  for (const auto& k : cases) {
    RawClient c(served.port);
    ASSERT_GE(c.fd, 0);
    ASSERT_TRUE(c.send("POST /ipc/plugin%3Aapp%7Cversion HTTP/1.1\r\nHost: " + host() + "\r\nX-Vornix-Token: " +
                       served.bridge->token() + "\r\nContent-Type: application/json\r\n" + k.framing + "\r\n" + k.body));
    const std::string answer = c.receive_until("\r\n\r\n", 2000ms);
    EXPECT_EQ(answer.rfind("HTTP/1.1 " + std::to_string(k.status), 0), 0u) << k.name << ": " << answer.substr(0, 60);
    // Only the refusals are checked for closing and for the smuggled request.
    if (k.status != 400) continue;
    bool closed = false;
    // After a refusal the bridge must close within 500 ms, and the collected bytes may hold just
    // one status line; a second "HTTP/1." would be the answer to the smuggled GET.
    const std::string rest = answer + c.receive(500ms, &closed);
    EXPECT_TRUE(closed) << k.name;
    std::size_t answers = 0;
    for (auto at = rest.find("HTTP/1."); at != std::string::npos; at = rest.find("HTTP/1.", at + 1)) ++answers;
    EXPECT_EQ(answers, 1u) << k.name << ": " << rest;
  }
}

// --- slow clients and listeners ---------------------------------------------------------------

TEST_F(HostileFixture, SlowTokenlessClientsAndManyListenersDoNotHoldUpThePage) {
  start();
  std::vector<std::unique_ptr<RawClient>> slow, listeners;
  // 70 heads begun and 70 event listeners are held open before the page asks.
  for (int i = 0; i < 70; ++i) {
    // A head begun and never finished, as a client trickling a line every few seconds leaves it.
    slow.push_back(std::make_unique<RawClient>(served.port));
    ASSERT_TRUE(slow.back()->send("GET / HTTP/1.1\r\nHost: " + host() + "\r\nX-Slow: 1\r\n"));
  }
  for (int i = 0; i < 70; ++i) {
    listeners.push_back(std::make_unique<RawClient>(served.port));
    ASSERT_TRUE(listeners.back()->send(events_request()));
  }
  // One 3 s budget is shared by all listeners, not 3 s each; the 1 ms floor keeps the wait
  // positive once it is used up.
  const auto listening_by = Clock::now() + 3s;
  for (auto& l : listeners) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(listening_by - Clock::now());
    // Each listener must get a 200 and its ": connected" line before the page's request is timed.
    EXPECT_EQ(l->receive_until(": connected", std::max(left, 1ms)).rfind("HTTP/1.1 200", 0), 0u);
  }

  const auto t0 = Clock::now();
  auto r = page_request();
  ASSERT_TRUE(r) << "the page's request was not answered";
  EXPECT_EQ(r->status, 200);
  // Despite the 140 held connections, the page must be answered within 2 s.
  EXPECT_LT(Clock::now() - t0, 2s);
}

TEST_F(HostileFixture, ARequestTricklingInPastItsDeadlineIsCut) {
  BridgeLimits limits;
  limits.request_deadline = 300ms;
  limits.tick = 20ms;
  start(limits);
  RawClient slow(served.port);
  ASSERT_TRUE(slow.send("GET / HTTP/1.1\r\nHost: " + host() + "\r\n"));
  const auto t0 = Clock::now();
  bool cut = false;
  // A line every 50 ms keeps any idle timeout from firing; only the request's deadline can.
  for (int i = 0; i < 60 && !cut; ++i) {
    std::this_thread::sleep_for(50ms);
    // closed_within(1ms) catches a close that a send alone would miss while the kernel still
    // accepts the bytes.
    cut = !slow.send("X-Line-" + std::to_string(i) + ": 1\r\n") || slow.closed_within(1ms);
  }
  EXPECT_TRUE(cut);
  EXPECT_LT(Clock::now() - t0, 2s);
  // The page, arriving after, is served.
  auto r = page_request();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
}

TEST_F(HostileFixture, PastThePendingCapTheOldestUnfinishedRequestGoes) {
  BridgeLimits limits;
  limits.max_pending = 8;
  start(limits);
  std::vector<std::unique_ptr<RawClient>> slow;
  // 12 unfinished heads against a cap of 8, and then the page's request on top.
  for (int i = 0; i < 12; ++i) {
    slow.push_back(std::make_unique<RawClient>(served.port));
    ASSERT_TRUE(slow.back()->send("GET / HTTP/1.1\r\nHost: " + host() + "\r\n"));
    std::this_thread::sleep_for(5ms);  // a clear order of arrival
  }
  auto r = page_request();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  // The first ones were cut to make room; the latest are still waiting.
  EXPECT_TRUE(slow.front()->closed_within(1000ms));
  EXPECT_FALSE(slow.back()->closed_within(100ms));
}

TEST_F(HostileFixture, ListenersPastTheCapAreTurnedAway) {
  BridgeLimits limits;
  limits.max_listeners = 3;
  start(limits);
  std::vector<std::unique_ptr<RawClient>> listeners;
  for (int i = 0; i < 4; ++i) {
    listeners.push_back(std::make_unique<RawClient>(served.port));
    ASSERT_TRUE(listeners.back()->send(events_request()));
    const std::string head = listeners.back()->receive_until("\r\n\r\n", 1000ms);
    // The first three listeners get 200; the fourth, past the cap of 3, gets 503.
    EXPECT_EQ(head.rfind(i < 3 ? "HTTP/1.1 200" : "HTTP/1.1 503", 0), 0u) << i << ": " << head.substr(0, 40);
  }
  // A listener that leaves frees its place.
  listeners.front().reset();
  std::this_thread::sleep_for(200ms);
  bool answered = false;
  // Retries up to 20 times, because the bridge notices the departure only on its own schedule.
  for (int i = 0; i < 20 && !answered; ++i) {
    RawClient again(served.port);
    ASSERT_TRUE(again.send(events_request()));
    answered = again.receive_until("\r\n\r\n", 1000ms).rfind("HTTP/1.1 200", 0) == 0;
  }
  EXPECT_TRUE(answered);
}

TEST_F(HostileFixture, IdleListenersArePingedAndHearEvents) {
  BridgeLimits limits;
  limits.ping_interval = 100ms;
  limits.tick = 20ms;
  start(limits);
  RawClient l(served.port);
  ASSERT_TRUE(l.send(events_request()));
  // ": ping" is a comment line in the event stream, sent after 100 ms with nothing else to say.
  EXPECT_NE(l.receive_until(": ping", 1000ms).find(": ping"), std::string::npos);
  // An event emitted on the bus must reach the listener as one data frame that carries the event
  // name and its payload.
  served.cmd.bus.emit("tray-navigate", Json("duplicates"));
  const std::string frame = R"(data: {"event":"tray-navigate","payload":"duplicates"})";
  EXPECT_NE(l.receive_until(frame, 1000ms).find(frame), std::string::npos);
}

}  // namespace
}  // namespace vornix

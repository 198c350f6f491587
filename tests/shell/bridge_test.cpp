/*
 * Tests for the local HTTP bridge: each fixture test serves a fresh bridge, waits until it
 * answers, then posts JSON arguments to /ipc/<command> with the page's headers. The tests check
 * status codes and bare JSON string bodies for results and errors. They check that requests
 * failing the access checks, argument parsing or the size limit are refused before anything
 * reaches the event bus. They also cover concurrent requests each getting their own answer, the
 * /events stream delivering bus events while commands run, and the command-line `call` and
 * `--serve` contracts.
 */
#include "shell/bridge.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>

#include <atomic>
#include <future>
#include <thread>

#include "support/recorded_events.hpp"
#include "support/served_bridge.hpp"
#include "support/served_process.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

// Every test gets its own served bridge; SetUp blocks until it answers, so the first post in a
// test body does not race the server's start.
struct BridgeFixture : ::testing::Test {
  testing::ServedBridge served;

  void SetUp() override {
    testing::serve_bridge(served);
    testing::wait_until_answering(served);
  }

  // The headers a page would send; the refusal cases build variations of them to fail one check at
  // a time.
  httplib::Headers auth() const { return testing::page_headers(served); }
  // A new client per call means the concurrent test's 200 tasks share no connection state; the
  // 10-second read timeout bounds a request that never gets an answer.
  httplib::Result post(const std::string& path, const std::string& body, const httplib::Headers& h) {
    httplib::Client c("127.0.0.1", served.port);
    c.set_read_timeout(10, 0);
    return c.Post(path, h, body, "application/json");
  }
};

TEST_F(BridgeFixture, AnswersCommandsAndErrorsAsBareStrings) {
  auto ok = post("/ipc/open_main", "{}", auth());
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->status, 200);
  EXPECT_EQ(ok->body, "null");
  // A null view is accepted like an absent one.
  auto nullview = post("/ipc/open_main", R"({"view":null})", auth());
  EXPECT_EQ(nullview->status, 200);

  // An integer view is refused with 400 and a JSON string body naming the `view` argument.
  auto bad = post("/ipc/open_main", R"({"view":7})", auth());
  EXPECT_EQ(bad->status, 400);
  auto j = Json::parse(bad->body);
  ASSERT_TRUE(j.is_string());
  EXPECT_NE(j.get<std::string>().find("`view`"), std::string::npos);

  // Command names match case-sensitively, so the differently cased name is an unknown command
  // (404).
  auto unknown = post("/ipc/Open_Main", "{}", auth());
  EXPECT_EQ(unknown->status, 404);
  EXPECT_TRUE(Json::parse(unknown->body).is_string());

  // %3A and %7C decode to ':' and '|', so this reaches the plugin:app|version command, whose
  // answer is a JSON string.
  auto version = post("/ipc/plugin%3Aapp%7Cversion", "", auth());
  EXPECT_EQ(version->status, 200);
  EXPECT_EQ(version->body, "\"0.1.57\"");
}

TEST_F(BridgeFixture, RefusesWithoutRunningAnything) {
  testing::RecordedEvents events;
  testing::record_events(served.cmd.bus, events);
  const std::string body = R"({"view":"duplicates"})";
  const std::string host = testing::bridge_host(served);
  struct C {
    const char* what;
    httplib::Headers headers;
    std::string body;
    int status;
  };
  // Each case differs from an accepted request in one respect: the first four fail the access
  // checks (403), the next two fail argument parsing (400), and the last exceeds the body limit
  // with 10 << 20 = 10,485,760 filler bytes (413).
  const std::vector<C> cases = {
      {"no token", {{"Host", host}}, body, 403},
      {"wrong token", {{"X-Vornix-Token", std::string(64, 'a')}, {"Host", host}}, body, 403},
      {"foreign host", {{"X-Vornix-Token", served.bridge->token()}, {"Host", "evil.example:" + std::to_string(served.port)}}, body, 403},
      {"foreign origin", {{"X-Vornix-Token", served.bridge->token()}, {"Host", host}, {"Origin", "http://evil.example"}}, body, 403},
      {"malformed json", auth(), "{\"view\":", 400},
      {"array arguments", auth(), "[1,2]", 400},
      {"10 MiB body", auth(), "{\"view\":\"" + std::string(10 << 20, 'x') + "\"}", 413},
  };
  for (const auto& c : cases) {
    auto r = post("/ipc/open_main", c.body, c.headers);
    ASSERT_TRUE(r) << c.what;
    EXPECT_EQ(r->status, c.status) << c.what;
    // No refused answer may carry a CORS allow header.
    EXPECT_EQ(r->get_header_value("Access-Control-Allow-Origin"), "") << c.what;
  }
  // An empty recording shows that no refused request ran the command, since open_main broadcasts
  // an event when it runs.
  EXPECT_TRUE(testing::recorded(events).empty());
  // The event stream needs the token as well.
  httplib::Client c("127.0.0.1", served.port);
  // A request with neither a token header nor a token query parameter.
  auto ev = c.Get("/events", {{"Host", host}});
  ASSERT_TRUE(ev);
  EXPECT_EQ(ev->status, 403);
}

TEST_F(BridgeFixture, ManyConcurrentRequestsEachGetTheirOwnAnswer) {
  std::vector<std::future<std::pair<int, std::string>>> fs;
  // std::launch::async starts each task on its own thread, so the 200 requests really overlap.
  for (int i = 0; i < 200; ++i) {
    fs.push_back(std::async(std::launch::async, [this, i] {
      // An integer view is refused with a message quoting it: a distinct answer per request.
      auto r = post("/ipc/open_main", "{\"view\":" + std::to_string(i) + "}", auth());
      // On a transport failure the status is -1 and the body holds the error text, which the
      // expectation then prints.
      return std::make_pair(r ? r->status : -1, r ? r->body : httplib::to_string(r.error()));
    }));
  }
  for (int i = 0; i < 200; ++i) {
    auto [status, body] = fs[i].get();
    EXPECT_EQ(status, 400) << body;
    // Request 42, for example, must get a body containing "integer `42`", so an answer delivered
    // to the wrong caller fails here.
    EXPECT_NE(body.find("integer `" + std::to_string(i) + "`"), std::string::npos) << body;
  }
}

TEST_F(BridgeFixture, EventStreamReceivesEventsWhileAnotherRequestRuns) {
  std::promise<std::string> got;
  auto fut = got.get_future();
  std::atomic<bool> done{false};
  // The token travels as a query parameter here. Chunks are accumulated because an event record
  // can be split across reads. Returning false closes the stream, and done.exchange lets set_value
  // run only once, since a second set on the promise would throw.
  std::thread listener([&] {
    httplib::Client c("127.0.0.1", served.port);
    std::string acc;
    c.Get("/events?token=" + served.bridge->token(), {{"Host", testing::bridge_host(served)}},
          [&](const char* data, size_t len) {
            acc.append(data, len);
            if (acc.find("tray-navigate") != std::string::npos && !done.exchange(true)) {
              got.set_value(acc);
              return false;
            }
            return true;
          });
  });
  // Broadcast through a command until the listener is connected and hears it.
  std::string text;
  // When the listener's subscription takes effect is unknown, so the command is reposted every 50
  // ms, up to 100 times (about 5 s). Posts made before it subscribes are simply not heard.
  for (int i = 0; i < 100 && fut.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready; ++i)
    post("/ipc/open_main", R"({"view":"space-lens"})", auth());
  ASSERT_EQ(fut.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  text = fut.get();
  // The event arrives as a server-sent-events data line carrying the event name and the view as
  // payload.
  EXPECT_NE(text.find(R"(data: {"event":"tray-navigate","payload":"space-lens"})"), std::string::npos) << text;
  listener.join();
}

TEST_F(BridgeFixture, ServesThePageWithoutToken) {
  httplib::Client c("127.0.0.1", served.port);
  auto r = c.Get("/", {{"Host", testing::bridge_host(served)}});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  EXPECT_NE(r->body.find("<title>"), std::string::npos);
  // The page URL embeds the token, which the page then presents on its calls; tokens are 64
  // characters and two fresh ones differ.
  EXPECT_NE(served.bridge->page_url().find("token=" + served.bridge->token()), std::string::npos);
  EXPECT_EQ(served.bridge->token().size(), 64u);
  EXPECT_NE(new_token(), new_token());
}

TEST(CommandLine, CallContract) {
  using testing::run_vornix;
  // `call` prints the result on stdout, and with --events it writes each broadcast event as a JSON
  // line on stderr.
  auto ok = run_vornix({"call", "open_main", R"({"view":"dashboard"})", "--events"});
  EXPECT_EQ(ok.exit_code, 0);
  EXPECT_EQ(ok.out, "null\n");
  EXPECT_EQ(ok.err, "{\"event\":\"tray-navigate\",\"payload\":\"dashboard\"}\n");

  // A command's own refusal exits 1 with the message as a JSON string on stdout.
  auto err = run_vornix({"call", "open_main", R"({"view":1.5})"});
  EXPECT_EQ(err.exit_code, 1);
  EXPECT_TRUE(Json::parse(err.out).is_string());

  // Usage errors (unknown name, malformed JSON, array arguments, no name) exit 2 with nothing on
  // stdout.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"call", "OPEN_MAIN"}, {"call", "open_main", "{nope"}, {"call", "open_main", "[]"}, {"call"}}) {
    auto r = run_vornix(args);
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(r.err.empty());
  }
}

TEST(CommandLine, ServePrintsItsAddressAndStopsOnSigterm) {
  const testing::ServedProcess served = testing::start_served();
  ASSERT_NE(served.port, 0) << served.line;
  auto r = testing::post_command(served, "open_main", std::chrono::seconds(5));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  // An empty optional means the process had not ended within the 60-second wait.
  const std::optional<int> status = testing::terminate_served(served, std::chrono::seconds(60));
  ASSERT_TRUE(status.has_value()) << "still running 60 s after SIGTERM";
  EXPECT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
}

}  // namespace
}  // namespace vornix

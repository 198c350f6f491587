/*
 * Tests command dispatch against a small local table. It also checks that names in the real
 * command table and registry are unique. Fixture::call turns dispatch_in's completion callback
 * into a blocking future. It returns nullopt when dispatch declines a name. The cases cover strict
 * u64 decoding, optional and loose arguments, error text and prefixes, worker bodies running side
 * by side, the open_main command and its tray-navigate event, and removing a listener from the
 * event bus.
 */
#include "shell/command_table.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <set>
#include <stdexcept>
#include <thread>

#include "command/events.hpp"
#include "shell/plugins.hpp"
#include "support/command_harness.hpp"
#include "support/recorded_events.hpp"

namespace vornix {
namespace {

using A = ArgType;

// A stand-in table with the argument shapes of real commands.
std::vector<CommandSpec> test_table(std::atomic<int>& body_runs) {
  // Only bodies that actually run increment body_runs, so a test can tell an argument refusal from
  // a body that ran.
  return {
      {"record_cleaned", Exec::Async, "", {{"bytes", A::U64}, {"items", A::U64}},
       [&body_runs](const Args& a, const AppHandle&) -> Result<Json> {
         ++body_runs;
         return Json{{"bytes", a.u64("bytes")}, {"items", a.u64("items")}};
       }},
      {"scan_duplicates", Exec::AsyncWorker, "The duplicate scan was interrupted: ",
       {{"root", A::OptString}, {"minBytes", A::OptU64}, {"excludes", A::OptStrings}},
       [&body_runs](const Args& a, const AppHandle&) -> Result<Json> {
         ++body_runs;
         // Absent optional values fall back to defaults inside the body, so the result shows what
         // decoding produced.
         return Json{{"root", a.opt_str("root").value_or("")},
                     {"minBytes", a.opt_u64("minBytes").value_or(1024)},
                     {"excludes", a.opt_strings("excludes").value_or(std::vector<std::string>{})}};
       }},
      {"explode", Exec::AsyncWorker, "Scan task failed: ", {},
       [](const Args&, const AppHandle&) -> Result<Json> { throw std::runtime_error("boom"); }},
      {"refuse", Exec::Async, "", {}, [](const Args&, const AppHandle&) -> Result<Json> { return Err{"Refused: no"}; }},
      {"slow", Exec::AsyncWorker, "", {{"ms", A::U64}},
       [](const Args& a, const AppHandle&) -> Result<Json> {
         // Sleeps for the requested time, so the side-by-side test can measure how much the calls
         // overlap.
         std::this_thread::sleep_for(std::chrono::milliseconds(a.u64("ms")));
         return Json(a.u64("ms"));
       }},
  };
}

struct Fixture : ::testing::Test {
  std::atomic<int> runs{0};
  // table is declared after runs, so runs already exists when test_table captures a reference to
  // it.
  std::vector<CommandSpec> table = test_table(runs);
  testing::CommandHarness cmd;

  std::optional<Outcome> call(const std::string& name, const Json& args) {
    // The shared_ptr keeps the move-only promise alive until the callback runs and lets the lambda
    // holding it be copied.
    auto p = std::make_shared<std::promise<Outcome>>();
    auto f = p->get_future();
    // A declined name returns nullopt at once instead of waiting on the future.
    if (!dispatch_in(table, cmd.app, name, args, [p](Outcome o) { p->set_value(std::move(o)); })) return std::nullopt;
    return f.get();
  }
};

TEST_F(Fixture, DecodesU64StrictlyAndNamesArgumentAndCommand) {
  struct C {
    Json bytes;
    bool ok;
  };
  // Only exact non-negative integers within u64 pass. 1.0 is refused even though it is whole, and
  // so are strings, null, booleans and 2^64.
  const std::vector<C> cases = {
      {Json(5), true},
      {Json(0), true},
      {Json(std::numeric_limits<std::uint64_t>::max()), true},
      {Json(-1), false},
      {Json(1.5), false},
      {Json(1.0), false},
      {Json("5"), false},
      {Json::parse("18446744073709551616"), false},  // one above the largest u64
      {Json(nullptr), false},
      {Json(true), false},
  };
  for (const auto& c : cases) {
    auto out = call("record_cleaned", Json{{"bytes", c.bytes}, {"items", 1}});
    ASSERT_TRUE(out);
    EXPECT_EQ(out->ok, c.ok) << c.bytes.dump();
    if (!c.ok) {
      ASSERT_TRUE(out->value.is_string());
      const auto text = out->value.get<std::string>();
      EXPECT_NE(text.find("`bytes`"), std::string::npos) << text;
      EXPECT_NE(text.find("`record_cleaned`"), std::string::npos) << text;
    }
  }
  // Three rows pass (5, 0 and the maximum), which matches three runs of the body.
  EXPECT_EQ(runs, 3);  // the body never ran for a refused argument
  auto missing = call("record_cleaned", Json{{"bytes", 1}});
  EXPECT_FALSE(missing->ok);
  // A missing required argument is refused and named in the text.
  EXPECT_NE(missing->value.get<std::string>().find("items"), std::string::npos);
}

TEST_F(Fixture, OptionalArgumentsAcceptAbsentOrNull) {
  auto only_root = call("scan_duplicates", Json{{"root", "/x"}});
  ASSERT_TRUE(only_root && only_root->ok);
  // 1024 and the empty list are the body's own defaults, which shows the absent options decoded as
  // empty.
  EXPECT_EQ(only_root->value.dump(), R"({"root":"/x","minBytes":1024,"excludes":[]})");
  auto nulls = call("scan_duplicates", Json{{"root", nullptr}, {"minBytes", nullptr}, {"excludes", nullptr}});
  EXPECT_TRUE(nulls->ok);
  // A list holding a non-string item is refused, and the argument is named.
  auto bad = call("scan_duplicates", Json{{"excludes", Json::array({1})}});
  EXPECT_FALSE(bad->ok);
  EXPECT_NE(bad->value.get<std::string>().find("`excludes`"), std::string::npos);
}

TEST_F(Fixture, NamesAreCaseSensitiveAndUnknownNamesDeclined) {
  // A different case or a trailing space makes a different name, which dispatch declines rather
  // than answering with an error.
  EXPECT_FALSE(call("Record_Cleaned", Json::object()));
  EXPECT_FALSE(call("record_cleaned ", Json::object()));
  EXPECT_FALSE(call("nope", Json::object()));
}

TEST_F(Fixture, ErrorsAreBareStringsAndWorkerFailuresCarryThePrefix) {
  auto r = call("refuse", Json::object());
  EXPECT_FALSE(r->ok);
  // The dump shows the error is a bare JSON string, not an object.
  EXPECT_EQ(r->value.dump(), "\"Refused: no\"");
  auto e = call("explode", Json::object());
  EXPECT_FALSE(e->ok);
  // An exception from a worker body becomes a failure whose text is the spec's prefix followed by
  // the exception message.
  EXPECT_EQ(e->value.get<std::string>(), "Scan task failed: boom");
}

TEST(CommandTable, NamesAreUnique) {
  // A second entry with a taken name would never be reached.
  std::set<std::string> seen;
  for (const CommandSpec& c : command_table()) EXPECT_TRUE(seen.insert(c.name).second) << c.name;
}

TEST(CommandRegistry, HoldsEveryCommandThenEveryPlugInCallOnceEach) {
  std::set<std::string> seen;
  for (const CommandSpec& c : command_registry()) EXPECT_TRUE(seen.insert(c.name).second) << c.name;
  // The size and the last entry together check that the registry is the two tables with the
  // plug-in calls last.
  EXPECT_EQ(command_registry().size(), command_table().size() + plugin_table().size());
  EXPECT_EQ(command_registry().back().name, plugin_table().back().name);
}

TEST(LooseArguments, ReadAbsentNullOrMistypedValuesAsEmpty) {
  // Loose arguments never refuse: absent, null or mistyped values read as "" and 0, and 2.5 is not
  // an integer, so it also reads as 0.
  const CommandSpec spec{"plugin:test|loose", Exec::Async, "", {{"title", A::LooseString}, {"code", A::LooseInt}},
                         [](const Args& a, const AppHandle&) -> Result<Json> {
                           return Json{{"title", a.str("title")}, {"code", a.i64("code")}};
                         }};
  struct Case {
    Json args;
    Json expected;
  };
  const std::vector<Case> cases = {
      {Json::object(), Json{{"title", ""}, {"code", 0}}},
      {Json{{"title", nullptr}, {"code", nullptr}}, Json{{"title", ""}, {"code", 0}}},
      {Json{{"title", 5}, {"code", "3"}}, Json{{"title", ""}, {"code", 0}}},
      {Json{{"title", Json::array()}, {"code", 2.5}}, Json{{"title", ""}, {"code", 0}}},
      {Json{{"title", "Choose"}, {"code", 3}}, Json{{"title", "Choose"}, {"code", 3}}},
      {Json{{"code", -1}}, Json{{"title", ""}, {"code", -1}}},
  };
  for (const auto& c : cases) {
    // run_in_place returns the Outcome directly, with no callback, even with an empty handle.
    const Outcome out = run_in_place(spec, c.args, AppHandle{});
    EXPECT_TRUE(out.ok) << c.args;
    EXPECT_EQ(out.value, c.expected) << c.args;
  }
}

TEST_F(Fixture, LongBodiesRunSideBySide) {
  // Eight bodies of 300 ms on a four-worker runtime finish together, not one after another.
  const auto t0 = std::chrono::steady_clock::now();
  std::vector<std::future<std::optional<Outcome>>> fs;
  // Each call blocks on its own future, so the eight calls are made from separate std::async
  // threads.
  for (int i = 0; i < 8; ++i) fs.push_back(std::async(std::launch::async, [&] { return call("slow", Json{{"ms", 300}}); }));
  for (auto& f : fs) EXPECT_TRUE(f.get()->ok);
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(1500));
}

TEST(OpenMain, EmitsTrayNavigateOnlyWithAView) {
  EventBus bus;
  testing::RecordedEvents seen;
  testing::record_events(bus, seen);
  // Only the bus is set in this handle; the other two members are null.
  AppHandle app{&bus, nullptr, nullptr};
  // An absent view and a null view both count as no view, and neither one emits.
  for (const Json& args : {Json::object(), Json{{"view", nullptr}}}) {
    auto out = invoke_and_wait(app, "open_main", args);
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->ok);
    EXPECT_TRUE(out->value.is_null());
  }
  EXPECT_TRUE(testing::recorded(seen).empty());
  auto out = invoke_and_wait(app, "open_main", Json{{"view", "duplicates"}});
  EXPECT_TRUE(out->ok);
  // The payload is the view as a JSON string.
  EXPECT_EQ(testing::recorded(seen), (std::vector<testing::RecordedEvent>{{"tray-navigate", "\"duplicates\""}}));
  // A non-string view is refused: this argument is not loose.
  auto bad = invoke_and_wait(app, "open_main", Json{{"view", 3}});
  EXPECT_FALSE(bad->ok);
  EXPECT_FALSE(invoke_and_wait(app, "Open_Main", Json::object()));
}

TEST(EventBus, DeliversToEveryListenerUntilRemoved) {
  EventBus bus;
  int a = 0, b = 0;
  // This listener counts only payloads serialised exactly as {"n":1}, so it also checks the
  // compact form.
  auto ia = bus.listen([&](const std::string&, const std::string& p) { a += p == "{\"n\":1}"; });
  bus.listen([&](const std::string&, const std::string&) { ++b; });
  bus.emit("x://y", Json{{"n", 1}});
  // Removing ia stops only that listener; the other one, never removed, receives both events.
  bus.unlisten(ia);
  bus.emit("x://y", Json{{"n", 1}});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}

}  // namespace
}  // namespace vornix

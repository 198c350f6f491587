// The desktop pages' message channel: the token first, then the command, each answer an
// envelope the page can tell apart from a failure.
#include "shell/page_channel.hpp"

#include <gtest/gtest.h>

#include <future>

#include "support/command_harness.hpp"

namespace vornix {
namespace {

constexpr const char* kToken = "t0ken";

// The callback fulfils a promise held by shared_ptr, so the promise outlives this frame whichever
// thread answers. text.get() blocks until the answer arrives, so a message that never got an
// answer would hang the test.
Json ask(const AppHandle& app, const std::string& message) {
  auto answered = std::make_shared<std::promise<std::string>>();
  auto text = answered->get_future();
  answer_page_message(app, kToken, message, [answered](std::string a) { answered->set_value(std::move(a)); });
  return Json::parse(text.get());
}

TEST(PageChannel, AnswersACommandAndRefusesWhatIsNotOne) {
  testing::CommandHarness h;
  const Json ok = ask(h.app, R"({"token":"t0ken","command":"plugin:app|version","args":{}})");
  // Answers are envelopes: "ok" tells success from failure, and a success carries "value".
  ASSERT_EQ(ok.value("ok", false), true) << ok.dump();
  EXPECT_TRUE(ok["value"].is_string());
  // Arguments may be left out.
  EXPECT_EQ(ask(h.app, R"({"token":"t0ken","command":"plugin:app|version"})").value("ok", false), true);

  struct Case {
    const char* message;
    const char* error_part;
  };
  // Each refused message must give ok false and an error string containing error_part. An empty
  // error_part matches any string, since find("") returns 0.
  const Case refused[] = {
      {R"({"command":"plugin:app|version"})", "token"},
      {R"({"token":"t0ke","command":"plugin:app|version"})", "token"},
      {R"({"token":7,"command":"plugin:app|version"})", "token"},
      // The token is judged before the command is even looked at.
      {R"({"token":"wrong","command":"no_such"})", "token"},
      {R"({"token":"t0ken","command":"no_such"})", "no_such"},
      {R"({"token":"t0ken"})", "command"},
      {R"({"token":"t0ken","command":"open_main","args":[1]})", "object"},
      {R"({"token":"t0ken","command":"open_main","args":{"view":7}})", "`view`"},
      {R"(["t0ken","plugin:app|version"])", "object"},
      {"{\"token\":", ""},
      {"", ""},
  };
  for (const auto& c : refused) {
    const Json a = ask(h.app, c.message);
    EXPECT_EQ(a.value("ok", true), false) << c.message;
    ASSERT_TRUE(a["error"].is_string()) << c.message;
    EXPECT_NE(a["error"].get<std::string>().find(c.error_part), std::string::npos) << c.message << " -> " << a.dump();
  }
}

TEST(PageChannel, RefusesAMessageBeyondItsSizeAndDepth) {
  testing::CommandHarness h;
  // 2 << 20 = 2,097,152 filler characters in one path, well above what the channel accepts.
  const std::string big = R"({"token":"t0ken","command":"trash_paths","args":{"paths":[")" + std::string(2 << 20, 'x') + "\"]}}";
  EXPECT_EQ(ask(h.app, big).value("ok", true), false);
  // 100,000 nested brackets test the nesting-depth limit rather than the size limit.
  const std::string deep = R"({"token":"t0ken","command":"open_main","args":{"view":)" + std::string(100000, '[') +
                           std::string(100000, ']') + "}}";
  EXPECT_EQ(ask(h.app, deep).value("ok", true), false);
}

}  // namespace
}  // namespace vornix

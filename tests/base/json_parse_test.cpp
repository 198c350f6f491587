/*
 * Tests parse_json_limited and parse_arguments. parse_json_limited must refuse over-deep or
 * over-long JSON with fixed messages. parse_arguments accepts only an object, or empty text as {}.
 * Each refusal row pins the exact error text.
 */
#include "base/json_parse.hpp"

#include <gtest/gtest.h>

namespace vornix {
namespace {

// nested(3) gives "[[[1]]]": depth is the count of brackets on each side.
std::string nested(std::size_t depth, const std::string& inner = "1") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(JsonParseLimited, RefusesTextTooDeepOrTooLargeBeforeBuildingIt) {
  struct Case {
    const char* what;
    std::string text;
    JsonLimits limits;
    std::string error;  // empty: parses
  };
  // JsonLimits takes the size first and then the depth; the default allows 512 levels. The size
  // rows build 2 + 12 + 2 = 16 bytes, which passes the limit of 16, while 13 x's make 17 and fail.
  // The never-closed row is refused for depth, not as malformed, so depth is checked during the
  // scan. Byte positions count from 1: the truncated text is 8 bytes, so it fails at byte 9.
  const std::vector<Case> cases = {
      {"at the depth limit", nested(512), {}, ""},
      {"one level past it", nested(513), {}, "Refused: JSON nested deeper than 512 levels"},
      {"objects count as levels", "{\"a\":{\"b\":{\"c\":[1]}}}", {1 << 20, 3}, "Refused: JSON nested deeper than 3 levels"},
      {"100,000 levels", "{\"a\":" + nested(100000) + "}", {}, "Refused: JSON nested deeper than 512 levels"},
      {"100,000 levels never closed", std::string(100000, '['), {}, "Refused: JSON nested deeper than 512 levels"},
      {"brackets inside strings are text", "{\"a\":\"[[[[[[[[\"}", {1 << 20, 1}, ""},
      {"at the size limit", "[\"" + std::string(12, 'x') + "\"]", {16, 512}, ""},
      {"one byte past it", "[\"" + std::string(13, 'x') + "\"]", {16, 512}, "Refused: JSON text larger than 16 bytes"},
      {"malformed", "{\"view\":", {}, "Malformed JSON at byte 9"},
      {"trailing garbage", "{} x", {}, "Malformed JSON at byte 4"},
  };
  for (const auto& c : cases) {
    auto r = parse_json_limited(c.text, c.limits);
    if (c.error.empty()) {
      EXPECT_TRUE(r) << c.what << ": " << (r ? "" : r.error());
    } else {
      ASSERT_FALSE(r) << c.what;
      EXPECT_EQ(r.error(), c.error) << c.what;
    }
  }
  // Text within the default limits still parses into a normal value.
  EXPECT_EQ(parse_json_limited(nested(3))->dump(), "[[[1]]]");
}

TEST(JsonParseLimited, ArgumentsAreOneObject) {
  // Empty text counts as no arguments, giving an empty object.
  EXPECT_EQ(parse_arguments("")->dump(), "{}");
  EXPECT_EQ(parse_arguments(R"({"paths":["/a"]})")->dump(), R"({"paths":["/a"]})");
  EXPECT_EQ(parse_arguments("[1,2]").error(), "Arguments must be a JSON object");
  EXPECT_EQ(parse_arguments("null").error(), "Arguments must be a JSON object");
  // The nesting limit also applies to a value inside the arguments object.
  EXPECT_EQ(parse_arguments("{\"v\":" + nested(600) + "}").error(), "Refused: JSON nested deeper than 512 levels");
}

}  // namespace
}  // namespace vornix

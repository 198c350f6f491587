/*
 * Tests several text and path helpers: lossy UTF-8 decoding and its validity check, component-wise
 * path comparison, saturating arithmetic, and the home and app-data directory lookups.
 */
#include "base/path_text.hpp"

#include <gtest/gtest.h>

#include "base/saturating.hpp"
#include "platform/app_data.hpp"
#include "platform/home_dir.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

struct Lossy {
  std::string in, out;
};

// Expected values are Python's bytes.decode('utf-8', 'replace').
TEST(Utf8Lossy, MatchesPythonReplaceOnMalformedInput) {
  // R is the text each replaced run becomes.
  const std::string R = "\xEF\xBF\xBD";
  const std::vector<Lossy> cases = {
      {"", ""},
      {"plain", "plain"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"\xFF", R},
      {"a\x80z", "a" + R + "z"},
      {"\xC0\xAF", R + R},                     // overlong, C0 never valid
      {"\xE0\x80\xAF", R + R + R},             // overlong three-byte: each byte replaced
      {"\xE2\x82", R},                         // truncated sequence: one replacement
      {"\xE2\x82z", R + "z"},
      {"\xED\xA0\x80", R + R + R},             // surrogate
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // emoji
      {"\xF0\x9F\x98", R},                     // truncated four-byte
      {"\xF4\x90\x80\x80", R + R + R + R},     // above U+10FFFF
      {"\xF8\x88\x80\x80\x80", R + R + R + R + R},
      {"\xC3", R},
      {"\xC3\xC3\xA9", R + "\xC3\xA9"},
      {"\xE1\x80\xE1\x80\x80", R + "\xE1\x80\x80"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8_lossy(c.in), c.out) << "input bytes of length " << c.in.size();
    // Validity is taken from the table: an input counts as valid exactly when lossy decoding
    // leaves it unchanged.
    EXPECT_EQ(is_valid_utf8(c.in), c.in == c.out);
  }
}

TEST(PathCompare, IsComponentWise) {
  struct C {
    const char *path, *base;
    bool starts, equal;
  };
  // Comparison is by component, not by character, so /a/bc does not start with /a/b. Repeated
  // slashes and inner or trailing "." are ignored, but a leading "." is kept, so ./a differs from
  // a. ".." is not resolved. A relative path never matches an absolute base, and every path starts
  // with the empty base.
  const std::vector<C> cases = {
      {"/a/b/c", "/a/b", true, false},  {"/a/bc", "/a/b", false, false}, {"/a/b", "/a/b", true, true},
      {"/a/b/", "/a/b", true, true},    {"/a//b", "/a/b", true, true},   {"/a", "/a/b", false, false},
      {"a/b", "/a/b", false, false},    {"/", "/", true, true},          {"/x", "/", true, false},
      {"/a/./b", "/a/b", true, true},   {"/a/../b", "/b", false, false}, {"//a", "/a", true, true},
      {"./a", "a", false, false},       {"a/.", "a", true, true},        {".", ".", true, true},
      {"", "", true, true},             {"/a", "", true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(path_starts_with(c.path, c.base), c.starts) << c.path << " vs " << c.base;
    EXPECT_EQ(path_equal(c.path, c.base), c.equal) << c.path << " vs " << c.base;
  }
}

TEST(Saturating, StopsAtMax) {
  constexpr auto M = std::numeric_limits<std::uint64_t>::max();
  EXPECT_EQ(sat_add(1, 2), 3u);
  EXPECT_EQ(sat_add(M, 1), M);
  EXPECT_EQ(sat_add(M - 5, 10), M);
  // (M / 2) × 3 exceeds M, so the product stops at M.
  EXPECT_EQ(sat_mul(M / 2, 3), M);
  EXPECT_EQ(sat_mul(0, M), 0u);
  // Subtraction stops at 0 instead of wrapping around.
  EXPECT_EQ(sat_sub(3, 5), 0u);
}

TEST(HomeDir, ReadsHomeOnlyWithExactErrors) {
  EXPECT_EQ(home_dir().value(), testing::test_home());
  // The value contains a space, and it comes back unchanged.
  setenv("HOME", "/tmp/some home", 1);
  EXPECT_EQ(home_dir().value(), std::filesystem::path("/tmp/some home"));
  setenv("HOME", "/tmp/bad\xFF", 1);
  // The error quotes the value, with the bad byte written as an escape.
  EXPECT_EQ(home_dir().error(), "Could not resolve $HOME: environment variable was not valid unicode: \"/tmp/bad\\xff\"");
  unsetenv("HOME");
  EXPECT_EQ(home_dir().error(), "Could not resolve $HOME: environment variable not found");
  // app_data_dir fails with exactly the same text when $HOME is unset.
  EXPECT_EQ(app_data_dir().error(), "Could not resolve $HOME: environment variable not found");
}

TEST(AppData, LivesUnderHome) {
  EXPECT_EQ(app_data_dir().value(), testing::test_home() / ".local" / "share" / "app.vornix");
}

}  // namespace
}  // namespace vornix

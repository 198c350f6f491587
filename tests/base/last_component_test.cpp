/*
 * Tests last_component, join_name and is_blank. last_component ignores repeated slashes and a
 * trailing ".", and yields nothing for an empty path, a root, a bare "." or a path ending in "..".
 * join_name adds a slash only when the base lacks one.
 */
#include "base/last_component.hpp"

#include <gtest/gtest.h>

#include "base/blank.hpp"

namespace vornix {
namespace {

TEST(LastComponent, FollowsPathComponentRules) {
  struct Case {
    const char* path;
    std::optional<std::string> last;
  } cases[] = {{"/a/b", "b"},   {"/a/b/", "b"},       {"/a/b/.", "b"},      {"/a/b/./", "b"}, {"a", "a"},
               {"/", {}},       {"", {}},             {".", {}},            {"/a/..", {}},    {"..", {}},
               {"//", {}},      {"/a//b//", "b"},     {"./x", "x"},         {"/.", {}}};
  // The path text is attached to each failure, so a failing row can be identified.
  for (const auto& c : cases) EXPECT_EQ(last_component(c.path), c.last) << c.path;
}

TEST(LastComponent, JoinNeverDoublesTheSeparator) {
  EXPECT_EQ(join_name("/", "etc"), "/etc");
  EXPECT_EQ(join_name("/a", "b"), "/a/b");
  EXPECT_EQ(join_name("/a/", "b"), "/a/b");
  EXPECT_EQ(join_name("", "b"), "b");
}

TEST(Blank, UnicodeWhiteSpaceOnly) {
  for (const char* s : {"", " ", "\t\n\r\v\f", "\xC2\xA0", "\xE3\x80\x80 ", "\xE2\x80\x8A"}) EXPECT_TRUE(is_blank(s)) << s;
  for (const char* s : {"a", " a ", "\xE2\x80\x8B", "\xff", "\xC2"}) EXPECT_FALSE(is_blank(s)) << s;
}

}  // namespace
}  // namespace vornix

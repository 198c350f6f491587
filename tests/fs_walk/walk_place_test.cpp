#include "fs_walk/walk_place.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vornix {
namespace {

// A root as given and the names below it: the same path join_name would build level by level.
TEST(WalkPlace, ComposesTheRootAndEachNameWithoutDoublingSeparators) {
  struct Case {
    std::string root;
    std::vector<std::string> names;
    std::string path;
  };
  const std::vector<Case> cases = {
      {"/", {}, "/"},
      {"/", {"a", "b"}, "/a/b"},
      {"/tmp/", {"x"}, "/tmp/x"},
      {"/tmp", {"x", "y", "z"}, "/tmp/x/y/z"},
      {"relative", {"x"}, "relative/x"},
      {"/odd\xff", {"\xfe", ".hidden"}, "/odd\xff/\xfe/.hidden"},
  };
  for (const Case& c : cases) {
    std::vector<WalkPlace> chain;
    chain.reserve(c.names.size() + 1);
    chain.push_back(WalkPlace{nullptr, c.root});
    for (const auto& n : c.names) chain.push_back(WalkPlace{&chain.back(), n});
    EXPECT_EQ(place_path(chain.back()), c.path) << c.root;

    std::string extended = c.root;
    for (const auto& n : c.names) extend_path(extended, n);
    EXPECT_EQ(extended, c.path) << c.root;
  }
}

}  // namespace
}  // namespace vornix

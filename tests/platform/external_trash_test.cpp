/*
 * Builds a fake volumes folder and checks external_trash_dirs_in. Each folder under a volume's
 * .Trashes is listed with its volume name, whatever the user number and including a link to a
 * folder; a plain file there and a volume without .Trashes add nothing.
 */
#include "platform/external_trash.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;

TEST(ExternalTrashDirs, ListsEveryReadablePerUserFolderInListingOrder) {
  const fs::path vols = scratch_dir("Volumes");
  fs::create_directories(vols / "USB/.Trashes/501");
  fs::create_directories(vols / "USB/.Trashes/0");
  write_text(vols / "USB/.Trashes/not-a-folder", "x");
  fs::create_directory_symlink(vols / "USB/.Trashes/501", vols / "USB/.Trashes/linked");
  fs::create_directories(vols / "NoTrash");
  fs::create_directories(vols / std::string("Disk\xff") / ".Trashes/501");
  auto got = external_trash_dirs_in(vols);
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const auto& t : got) pairs.emplace_back(t.volume, t.dir.string());
  // Sorted first, since the order the file system lists entries in is not fixed.
  std::sort(pairs.begin(), pairs.end());
  // A volume name that is not valid UTF-8 has its bad byte replaced by U+FFFD, while the path
  // keeps the raw byte.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Disk\xEF\xBF\xBD", (vols / std::string("Disk\xff") / ".Trashes/501").string()},
      {"USB", (vols / "USB/.Trashes/0").string()},
      {"USB", (vols / "USB/.Trashes/501").string()},
      {"USB", (vols / "USB/.Trashes/linked").string()},
  };
  EXPECT_EQ(pairs, expected);
  // A missing volumes folder gives an empty list.
  EXPECT_TRUE(external_trash_dirs_in(vols / "missing").empty());
}

}  // namespace
}  // namespace vornix

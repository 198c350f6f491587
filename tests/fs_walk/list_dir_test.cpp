/*
 * Tests list_dir and for_each_entry against a scratch folder. The first test fills a folder with
 * one entry of each kind: plain, hidden and raw-byte-named files, a folder, a link to that folder,
 * a dangling link and a FIFO. It checks that each entry comes back exactly once with its kind, and
 * that no "." or ".." appears. It then starts a second list_dir from inside a for_each_entry
 * callback on a descriptor opened with Follow::no. The second test checks the exact error text for
 * a missing path and for a regular file.
 */
#include "fs_walk/list_dir.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

#include "fs_walk/dir_fd.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;

TEST(ListDir, EveryEntryOnceWithItsKindAndNoDotEntries) {
  const fs::path root = scratch_dir("kinds");
  write_text(root / "file", "x");
  write_text(root / ".hidden", "");
  // The name holds a raw byte outside ASCII; the expected map compares it byte for byte, so the
  // name must come back unchanged.
  write_text(root / std::string("caf\xe9"), "");
  fs::create_directory(root / "dir");
  fs::create_symlink("dir", root / "link-to-dir");
  // Both links, even the one whose target is a folder, are expected as EntryKind::link, so the
  // listing reports a link rather than what it points to.
  fs::create_symlink("missing", root / "dangling");
  ::mkfifo((root / "pipe").c_str(), 0600);
  // Three thousand names are enough that the inner listing needs several reads of its buffer, and
  // the count at the end shows none were lost between reads.
  for (int i = 0; i < 3000; ++i) write_text(root / "dir" / ("n" + std::to_string(i)), "");

  auto items = list_dir(root);
  ASSERT_TRUE(items.ok()) << items.error();
  std::map<std::string, EntryKind> got;
  // emplace returns false for a name that is already present, so a name listed twice fails and is
  // printed.
  for (const auto& item : *items) EXPECT_TRUE(got.emplace(item.name, item.kind).second) << item.name;
  const std::map<std::string, EntryKind> expected = {
      {"file", EntryKind::file},        {".hidden", EntryKind::file},  {std::string("caf\xe9"), EntryKind::file},
      {"dir", EntryKind::dir},          {"link-to-dir", EntryKind::link}, {"dangling", EntryKind::link},
      {"pipe", EntryKind::other}};
  EXPECT_EQ(got, expected);

  // A listing inside a listing reads through a buffer of its own, here in several reads; a link
  // to a folder is listed as the folder.
  const DirFd fd(open_dir(root, Follow::no));
  std::size_t outer = 0, inner = 0;
  for_each_entry(fd.get(), [&](const ListedEntry& e) {
    ++outer;
    if (std::string(e.name) == "file") {
      auto many = list_dir(root / "link-to-dir");
      if (many.ok()) inner = many->size();
    }
    return true;
  });
  // Seven is every top-level entry, so the nested listing did not shorten or disturb the outer
  // one.
  EXPECT_EQ(outer, 7u);
  EXPECT_EQ(inner, 3000u);
}

TEST(ListDir, FoldersThatCannotBeListedSayWhy) {
  const fs::path root = scratch_dir("errors");
  write_text(root / "file", "x");
  struct Case {
    fs::path path;
    std::string error;
  } cases[] = {{root / "missing", "No such file or directory (os error 2)"},
               {root / "file", "Not a directory (os error 20)"}};
  for (const auto& c : cases) {
    auto r = list_dir(c.path);
    ASSERT_FALSE(r.ok()) << c.path;
    // The error text is the system message followed by the errno value: 2 for a missing path, 20
    // for a path that is not a folder.
    EXPECT_EQ(r.error(), c.error);
  }
}

}  // namespace
}  // namespace vornix

// Putting a clean back: each batch moved to the Trash is recorded, and restore_last_trashed
// returns the latest one to where it was, never over anything, reporting what cannot return.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "safety/trash.hpp"
#include "safety/trash_record.hpp"
#include "support/home_trash.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;

ino_t inode_of(const fs::path& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(PutBack, ASmartCleanOfThreeItemsComesBackWithContentAndInode) {
  const fs::path h = test_home();
  write_text(h / "Library/Caches/app/data", "cache");
  write_text(h / "Library/Logs/old.log", "log");
  write_text(h / "Downloads/setup.dmg", "dmg");
  const std::vector<fs::path> items = {h / "Library/Caches/app", h / "Library/Logs/old.log", h / "Downloads/setup.dmg"};
  std::vector<ino_t> inodes;
  for (const auto& p : items) inodes.push_back(inode_of(p));
  ASSERT_TRUE(move_to_trash(items, Platform::Macos));
  for (const auto& p : items) EXPECT_FALSE(fs::exists(p));

  auto report = restore_last_trashed();
  ASSERT_TRUE(report) << report.error();
  EXPECT_EQ(report->restored, (std::vector<std::string>{items[0].string(), items[1].string(), items[2].string()}));
  EXPECT_TRUE(report->not_restored.empty());
  EXPECT_GT(report->restored_bytes, 0u);
  for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(inode_of(items[i]), inodes[i]) << items[i];
  EXPECT_EQ(read_text(h / "Library/Caches/app/data"), "cache");
  EXPECT_EQ(read_text(h / "Library/Logs/old.log"), "log");
  EXPECT_TRUE(fs::is_empty(home_trash_files()));
  EXPECT_TRUE(fs::is_empty(home_trash_files().parent_path() / "info")) << "the descriptions went with them";

  // A second call finds nothing to put back and harms nothing.
  auto again = restore_last_trashed();
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->restored.empty());
  EXPECT_TRUE(again->not_restored.empty());
  EXPECT_EQ(read_text(h / "Downloads/setup.dmg"), "dmg");
}

TEST(PutBack, ATakenPlaceIsReportedAndNothingIsOverwritten) {
  const fs::path h = test_home();
  write_text(h / "Library/Caches/a", "a");
  write_text(h / "Library/Caches/b", "b");
  write_text(h / "Library/Caches/c", "c");
  ASSERT_TRUE(move_to_trash({h / "Library/Caches/a", h / "Library/Caches/b", h / "Library/Caches/c"}, Platform::Macos));
  write_text(h / "Library/Caches/b", "new b");
  auto report = restore_last_trashed();
  ASSERT_TRUE(report) << report.error();
  EXPECT_EQ(report->restored, (std::vector<std::string>{(h / "Library/Caches/a").string(), (h / "Library/Caches/c").string()}));
  ASSERT_EQ(report->not_restored.size(), 1u);
  EXPECT_EQ(report->not_restored[0].path, (h / "Library/Caches/b").string());
  EXPECT_EQ(report->not_restored[0].reason, "something else now lies at its place");
  EXPECT_EQ(read_text(h / "Library/Caches/b"), "new b");
  EXPECT_EQ(read_text(home_trash_files() / "b"), "b") << "it stays in the Trash";
  // The batch was handled: a second call does nothing more.
  auto again = restore_last_trashed();
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->restored.empty() && again->not_restored.empty());
  EXPECT_EQ(read_text(h / "Library/Caches/b"), "new b");
  const Json expected = {{"restored", report->restored},
                         {"notRestored", Json::array({Json{{"path", (h / "Library/Caches/b").string()},
                                                           {"reason", "something else now lies at its place"}}})},
                         {"restoredBytes", report->restored_bytes}};
  EXPECT_EQ(put_back_report_json(*report).dump(), expected.dump());
}

TEST(PutBack, TheLatestBatchFirstAndOnlyTheLastTwentyKept) {
  const fs::path h = test_home();
  for (int i = 0; i < 22; ++i) {
    write_text(h / "Library/Caches" / ("f" + std::to_string(i)), std::to_string(i));
    ASSERT_TRUE(move_to_trash({h / "Library/Caches" / ("f" + std::to_string(i))}, Platform::Macos));
  }
  EXPECT_EQ(recorded_batches().size(), kKeptTrashBatches);
  auto last = restore_last_trashed();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->restored, std::vector<std::string>{(h / "Library/Caches/f21").string()});
  auto before = restore_last_trashed();
  ASSERT_TRUE(before);
  EXPECT_EQ(before->restored, std::vector<std::string>{(h / "Library/Caches/f20").string()});
  EXPECT_EQ(recorded_batches().size(), kKeptTrashBatches - 2);
}

TEST(PutBack, ItemsGoneFromTheTrashOrWithoutTheirFolderAreReported) {
  const fs::path h = test_home();
  write_text(h / "Library/Caches/app/one", "1");
  write_text(h / "Library/Logs/two", "2");
  write_text(h / "Downloads/name\xff.bin", "odd");
  ASSERT_TRUE(move_to_trash({h / "Library/Caches/app/one", h / "Library/Logs/two", h / "Downloads/name\xff.bin"}, Platform::Macos));
  fs::remove(home_trash_files() / "two");
  fs::remove_all(h / "Library/Caches/app");
  auto report = restore_last_trashed();
  ASSERT_TRUE(report) << report.error();
  EXPECT_EQ(report->restored, std::vector<std::string>{(h / "Downloads/name\xEF\xBF\xBD.bin").string()});
  EXPECT_EQ(read_text(h / "Downloads/name\xff.bin"), "odd") << "a name that is not UTF-8 returns byte for byte";
  ASSERT_EQ(report->not_restored.size(), 2u);
  EXPECT_EQ(report->not_restored[0].reason, "its folder " + (h / "Library/Caches/app").string() + " is gone");
  EXPECT_EQ(report->not_restored[1].reason, "it is no longer in the Trash");
  EXPECT_EQ(read_text(home_trash_files() / "one"), "1");
}

TEST(PutBack, AMalformedRecordReadsAsNone) {
  const fs::path data = test_home() / ".local/share/app.vornix";
  for (const std::string text : {"", "{", "[]", R"({"batches":[{"items":[{"original":"%zz"}]}]})",
                                 R"({"batches":[{"items":[{"original":"/x%00y","inTrash":"/t","info":"","device":1,"inode":2}]}]})",
                                 R"({"batches":[{"items":[{"original":"/x\u0000y","inTrash":"/t","info":"","device":1,"inode":2}]}]})",
                                 R"({"batches":[{"items":[{"original":"/x","inTrash":"/t\u0000","info":"","device":1,"inode":2}]}]})"}) {
    write_text(data / "trash_batches.json", text);
    auto r = restore_last_trashed();
    ASSERT_TRUE(r) << text;
    EXPECT_TRUE(r->restored.empty() && r->not_restored.empty()) << text;
  }
}

// A value nested 200,000 deep in an item's place of a 400 KB record: copied whole, it used to
// take the stack with it.
TEST(PutBack, ARecordNestedDeeperThanItsShapeReadsAsNone) {
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  write_text(test_home() / ".local/share/app.vornix/trash_batches.json",
             R"({"batches":[{"atSecs":1,"items":[{"original":)" + deep +
                 R"(,"inTrash":"/t","info":"","device":1,"inode":2}]}]})");
  EXPECT_TRUE(recorded_batches().empty());
  auto r = restore_last_trashed();
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->restored.empty() && r->not_restored.empty());
}

}  // namespace
}  // namespace vornix

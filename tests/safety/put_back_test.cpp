// Putting a clean back: each batch moved to the Trash is recorded, and restore_last_trashed
// returns the latest one to where it was, never over anything, reporting what cannot return.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "safety/trash.hpp"
#include "safety/trash_record.hpp"
#include "support/fixture_files.hpp"
#include "support/home_trash.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;

TEST(PutBack, ASmartCleanOfThreeItemsComesBackWithContentAndInode) {
  // The three items span two cache folders and Downloads, and one of them is a folder, so a single
  // batch covers both files and a directory tree.
  const fs::path h = test_home();
  write_text(h / "Library/Caches/app/data", "cache");
  write_text(h / "Library/Logs/old.log", "log");
  write_text(h / "Downloads/setup.dmg", "dmg");
  const std::vector<fs::path> items = {h / "Library/Caches/app", h / "Library/Logs/old.log", h / "Downloads/setup.dmg"};
  std::vector<ino_t> inodes;
  // Inodes are taken before the move so that the check further down can show that each item came
  // back as the same file (a rename) and not as a copy.
  for (const auto& p : items) inodes.push_back(inode_of(p));
  ASSERT_TRUE(move_to_trash(items, Platform::Macos));
  for (const auto& p : items) EXPECT_FALSE(fs::exists(p));

  auto report = restore_last_trashed(Platform::Macos);
  ASSERT_TRUE(report) << report.error();
  // Restored paths are reported in the order the batch listed them, not in the order the Trash
  // happens to hold them.
  EXPECT_EQ(report->restored, (std::vector<std::string>{items[0].string(), items[1].string(), items[2].string()}));
  EXPECT_TRUE(report->not_restored.empty());
  EXPECT_GT(report->restored_bytes, 0u);
  for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(inode_of(items[i]), inodes[i]) << items[i];
  EXPECT_EQ(read_text(h / "Library/Caches/app/data"), "cache");
  EXPECT_EQ(read_text(h / "Library/Logs/old.log"), "log");
  // Both the Trash payload folder and its description folder must end up empty, so a put-back
  // removes the matching description along with each item.
  EXPECT_TRUE(fs::is_empty(home_trash_files()));
  EXPECT_TRUE(fs::is_empty(home_trash_files().parent_path() / "info")) << "the descriptions went with them";

  // A second call finds nothing to put back and harms nothing.
  auto again = restore_last_trashed(Platform::Macos);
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
  // A new file is created at b's old place after the move, so that b's way back is blocked while a
  // and c stay free.
  write_text(h / "Library/Caches/b", "new b");
  auto report = restore_last_trashed(Platform::Macos);
  ASSERT_TRUE(report) << report.error();
  // The blocked item is skipped, and the items before and after it are still restored, in batch
  // order.
  EXPECT_EQ(report->restored, (std::vector<std::string>{(h / "Library/Caches/a").string(), (h / "Library/Caches/c").string()}));
  ASSERT_EQ(report->not_restored.size(), 1u);
  EXPECT_EQ(report->not_restored[0].path, (h / "Library/Caches/b").string());
  EXPECT_EQ(report->not_restored[0].reason, "something else now lies at its place");
  EXPECT_EQ(read_text(h / "Library/Caches/b"), "new b");
  // The refused item is left in the Trash under its own name, so it can still be recovered by
  // hand.
  EXPECT_EQ(read_text(home_trash_files() / "b"), "b") << "it stays in the Trash";
  // The batch was handled: a second call does nothing more.
  auto again = restore_last_trashed(Platform::Macos);
  ASSERT_TRUE(again);
  // Even with one item left behind, the batch counts as handled and is dropped from the record, so
  // the second call finds nothing to do.
  EXPECT_TRUE(again->restored.empty() && again->not_restored.empty());
  EXPECT_EQ(read_text(h / "Library/Caches/b"), "new b");
  // Comparing the dumped text checks the exact key names and value layout of the JSON report, not
  // just its contents.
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
  // Twenty-two single-item batches are moved, but the record holds only kKeptTrashBatches of them,
  // so the oldest ones are dropped as new ones arrive.
  EXPECT_EQ(recorded_batches().size(), kKeptTrashBatches);
  auto last = restore_last_trashed(Platform::Macos);
  ASSERT_TRUE(last);
  // Each call undoes only the newest batch still in the record: f21 first, then f20 on the next
  // call.
  EXPECT_EQ(last->restored, std::vector<std::string>{(h / "Library/Caches/f21").string()});
  auto before = restore_last_trashed(Platform::Macos);
  ASSERT_TRUE(before);
  EXPECT_EQ(before->restored, std::vector<std::string>{(h / "Library/Caches/f20").string()});
  // Every restore removes its batch from the record, so two calls leave two fewer.
  EXPECT_EQ(recorded_batches().size(), kKeptTrashBatches - 2);
}

TEST(PutBack, ItemsGoneFromTheTrashOrWithoutTheirFolderAreReported) {
  const fs::path h = test_home();
  write_text(h / "Library/Caches/app/one", "1");
  write_text(h / "Library/Logs/two", "2");
  // The name carries a byte that is not valid UTF-8, so its reported text and its on-disk name
  // differ.
  write_text(h / "Downloads/name\xff.bin", "odd");
  ASSERT_TRUE(move_to_trash({h / "Library/Caches/app/one", h / "Library/Logs/two", h / "Downloads/name\xff.bin"}, Platform::Macos));
  // Two different failures are set up: "two" is deleted from the Trash itself, and "one" loses its
  // original parent folder.
  fs::remove(home_trash_files() / "two");
  fs::remove_all(h / "Library/Caches/app");
  auto report = restore_last_trashed(Platform::Macos);
  ASSERT_TRUE(report) << report.error();
  // The report spells the odd name in a form that differs from the raw bytes, yet the file on disk
  // comes back under its exact original name, as the next check shows.
  EXPECT_EQ(report->restored, std::vector<std::string>{(h / "Downloads/name\xEF\xBF\xBD.bin").string()});
  EXPECT_EQ(read_text(h / "Downloads/name\xff.bin"), "odd") << "a name that is not UTF-8 returns byte for byte";
  ASSERT_EQ(report->not_restored.size(), 2u);
  // Unrestored entries follow batch order, so "one" (whose folder is gone) comes before "two"
  // (gone from the Trash).
  EXPECT_EQ(report->not_restored[0].reason, "its folder " + (h / "Library/Caches/app").string() + " is gone");
  EXPECT_EQ(report->not_restored[1].reason, "it is no longer in the Trash");
  // An item whose folder has vanished stays in the Trash; no folder is recreated to receive it.
  EXPECT_EQ(read_text(home_trash_files() / "one"), "1");
}

TEST(PutBack, AMalformedRecordReadsAsNone) {
  const fs::path data = test_home() / ".local/share/app.vornix";
  for (const std::string& text : std::vector<std::string>{"", "{", "[]", R"({"batches":{}})", R"({"batches":[{"items":{}}]})",
                                                          std::string(100, '[') + std::string(100, ']')}) {
    write_text(data / "trash_batches.json", text);
    auto r = restore_last_trashed(Platform::Macos);
    ASSERT_TRUE(r) << text;
    EXPECT_TRUE(r->restored.empty() && r->not_restored.empty()) << text;
  }
  // Items whose places do not decode to exactly one file never move: each is refused, with why.
  for (const std::string text : {R"({"batches":[{"items":[{"original":"%zz"}]}]})",
                                 R"({"batches":[{"items":[{"original":"/x%00y","inTrash":"/t","info":"","device":1,"inode":2}]}]})",
                                 R"({"batches":[{"items":[{"original":"/x\u0000y","inTrash":"/t","info":"","device":1,"inode":2}]}]})",
                                 R"({"batches":[{"items":[{"original":"/x","inTrash":"/t\u0000","info":"","device":1,"inode":2}]}]})"}) {
    // Each record names a single item whose original or Trash path holds an invalid escape or an
    // embedded NUL. Such an item is refused and reported, never moved.
    write_text(data / "trash_batches.json", text);
    auto r = restore_last_trashed(Platform::Macos);
    ASSERT_TRUE(r) << text;
    EXPECT_TRUE(r->restored.empty()) << text;
    ASSERT_EQ(r->not_restored.size(), 1u) << text;
    // rfind with position 0 is zero only when the reason starts with the given prefix, which makes
    // this a starts-with test.
    EXPECT_EQ(r->not_restored[0].reason.rfind("Refused: its record is incomplete: ", 0), 0u) << r->not_restored[0].reason;
  }
}

// The default argument is evaluated at every call, so it follows whatever test_home() gives at
// that moment. The tamper test passes its own home instead.
fs::path record_file(const fs::path& home = test_home()) { return home / ".local/share/app.vornix/trash_batches.json"; }

std::uint64_t changed_ns(const fs::path& p) {
  struct stat st;
  if (::lstat(p.c_str(), &st) != 0) return 0;
  // Returns the inode change time in nanoseconds. For example, 3 s plus 5 ns gives 3000000005. A
  // failed lstat gives 0, which the record treats as "no change time".
  return static_cast<std::uint64_t>(st.st_ctim.tv_sec) * 1000000000u + static_cast<std::uint64_t>(st.st_ctim.tv_nsec);
}

// The record and the Trash as a restored backup or a synced folder could leave them. Each case
// tampers with the first of two items moved together: that one is refused with its reason and
// stays where it is, the second still comes back, and nothing else moves or goes.
struct Tamper {
  const char* name;
  // Changes the first item's record (and, where the case says so, the Trash); `h` is the home.
  void (*change)(Json& item, const fs::path& h, const fs::path& outside);
  // The reason is matched as a prefix, because the full text ends with a path that differs per
  // case.
  const char* reason;  // the start of the first item's reason; empty: it comes back
};

// This path is relative, so that h / kInfo places it inside each case's own home.
const fs::path kInfo = ".local/share/Trash/info";

const Tamper kTampers[] = {
    {"info naming another file",
     [](Json& item, const fs::path& h, const fs::path&) { item["info"] = (h / "Documents/precious").string(); }, ""},
    {"inTrash an ordinary file outside any Trash",
     [](Json& item, const fs::path& h, const fs::path&) {
       // The record is pointed at a real file outside the Trash with matching device, inode and
       // change time, so that only the location check can refuse it.
       const fs::path victim = h / "Documents/precious";
       struct stat st;
       ::lstat(victim.c_str(), &st);
       item["inTrash"] = victim.string();
       item["device"] = static_cast<std::uint64_t>(st.st_dev);
       item["inode"] = static_cast<std::uint64_t>(st.st_ino);
       item["changedNs"] = changed_ns(victim);
     },
     "Refused: its record places it outside the Trash: "},
    {"inTrash through a parent step",
     [](Json& item, const fs::path&, const fs::path&) {
       const fs::path t = item["inTrash"].get<std::string>();
       // For example, .../Trash/files/a becomes .../Trash/files/../files/a. This names the same
       // file, yet it is refused because it takes a parent step.
       item["inTrash"] = (t.parent_path() / ".." / "files" / t.filename()).string();
     },
     "Refused: its record places it outside the Trash: "},
    {"changedNs 0", [](Json& item, const fs::path&, const fs::path&) { item["changedNs"] = 0; },
     "Refused: its record is incomplete: no change time"},
    {"no changedNs", [](Json& item, const fs::path&, const fs::path&) { item.erase("changedNs"); },
     "Refused: its record is incomplete: no change time"},
    {"no device", [](Json& item, const fs::path&, const fs::path&) { item.erase("device"); },
     "Refused: its record is incomplete: no device"},
    {"a text inode", [](Json& item, const fs::path&, const fs::path&) { item["inode"] = "1"; },
     "Refused: its record is incomplete: no inode"},
    {"a bad escape in the original", [](Json& item, const fs::path&, const fs::path&) { item["original"] = "/x%zz"; },
     "Refused: its record is incomplete: no original place"},
    {"another inode", [](Json& item, const fs::path&, const fs::path&) { item["inode"] = item["inode"].get<std::uint64_t>() + 1; },
     "it is no longer in the Trash"},
    {"original outside HOME, description untouched",
     [](Json& item, const fs::path&, const fs::path& outside) { item["original"] = (outside / "a").string(); },
     "Refused: its description in the Trash names another place: "},
    {"original outside HOME, description too",
     [](Json& item, const fs::path& h, const fs::path& outside) {
       item["original"] = (outside / "a").string();
       // The description is rewritten to agree with the record, so the refusal must come from the
       // home-directory check itself.
       write_text(h / kInfo / "a.trashinfo", "[Trash Info]\nPath=" + (outside / "a").string() + "\n");
     },
     "Refused: its original place is outside your home directory: "},
    {"original in a protected place, description too",
     [](Json& item, const fs::path& h, const fs::path&) {
       fs::create_directories(h / "Library/Mail");
       item["original"] = (h / "Library/Mail/a").string();
       // Both the record and the description name a place under Library/Mail, so the
       // protected-location rule is what refuses it.
       write_text(h / kInfo / "a.trashinfo", "[Trash Info]\nPath=" + (h / "Library/Mail/a").string() + "\n");
     },
     "Refused: path is inside a protected location (~/Library/Mail): "},
    {"original through a link, description too",
     [](Json& item, const fs::path& h, const fs::path& outside) {
       // Downloads/out is a link leading outside the home, so the recorded place resolves through
       // a link.
       fs::create_directory_symlink(outside, h / "Downloads/out");
       item["original"] = (h / "Downloads/out/a").string();
       write_text(h / kInfo / "a.trashinfo", "[Trash Info]\nPath=" + (h / "Downloads/out/a").string() + "\n");
     },
     "Refused: its folder is now reached through a link: "},
    {"no description", [](Json&, const fs::path& h, const fs::path&) { fs::remove(h / kInfo / "a.trashinfo"); },
     "Refused: its description in the Trash is missing or not a small regular file: "},
    {"a description that is a link",
     [](Json&, const fs::path& h, const fs::path&) {
       const fs::path info = h / kInfo / "a.trashinfo";
       // The real description is moved into Documents and replaced by a link to it, so a
       // description that is a link is refused even though its target is valid.
       fs::rename(info, h / "Documents/a.trashinfo");
       fs::create_symlink(h / "Documents/a.trashinfo", info);
     },
     "Refused: its description in the Trash is missing or not a small regular file: "},
    {"a description that is a pipe",
     [](Json&, const fs::path& h, const fs::path&) {
       // A FIFO takes the description's place. Reading it could block, so it must be refused as
       // not a regular file.
       fs::remove(h / kInfo / "a.trashinfo");
       ::mkfifo((h / kInfo / "a.trashinfo").c_str(), 0600);
     },
     "Refused: its description in the Trash is missing or not a small regular file: "},
};

TEST(PutBack, ATamperedRecordIsRefusedItemByItem) {
  for (const Tamper& t : kTampers) {
    SCOPED_TRACE(t.name);
    // The case's index within kTampers gives each case its own home and outside folder, so links,
    // pipes and record changes from one case never reach the next.
    const fs::path h = scratch_dir(std::string("home-") + std::to_string(&t - kTampers));
    const fs::path outside = scratch_dir(std::string("outside-") + std::to_string(&t - kTampers));
    ::setenv("HOME", h.c_str(), 1);
    write_text(h / "Downloads/a", "a");
    write_text(h / "Downloads/b", "b");
    write_text(h / "Documents/precious", "precious");
    const ino_t precious = inode_of(h / "Documents/precious");
    ASSERT_TRUE(move_to_trash({h / "Downloads/a", h / "Downloads/b"}, Platform::Macos));
    const fs::path trash = h / ".local/share/Trash/files";
    const ino_t a = inode_of(trash / "a");

    Json record = Json::parse(read_text(record_file(h)));
    // Only the first item of the first batch is altered. The second item ("b") serves as the
    // control and must still come back.
    t.change(record["batches"][0]["items"][0], h, outside);
    write_text(record_file(h), record.dump());
    auto report = restore_last_trashed(Platform::Macos);
    ASSERT_TRUE(report) << report.error();

    EXPECT_EQ(read_text(h / "Downloads/b"), "b") << "the rest of the batch comes back";
    EXPECT_EQ(inode_of(h / "Documents/precious"), precious);
    EXPECT_EQ(read_text(h / "Documents/precious"), "precious");
    // symlink_status also catches a dangling link, so nothing at all, not even a link, may appear
    // at outside/a.
    EXPECT_FALSE(fs::exists(fs::symlink_status(outside / "a")));
    if (std::string_view(t.reason).empty()) {
      EXPECT_TRUE(report->not_restored.empty());
      // In the one case that restores, the same inode returns, so the tampered info field
      // redirected nothing.
      EXPECT_EQ(inode_of(h / "Downloads/a"), a);
      EXPECT_FALSE(fs::exists(h / kInfo / "a.trashinfo")) << "its own description went";
      continue;
    }
    ASSERT_EQ(report->not_restored.size(), 1u);
    EXPECT_EQ(report->not_restored[0].reason.rfind(t.reason, 0), 0u) << report->not_restored[0].reason;
    EXPECT_EQ(report->restored.size(), 1u);
    EXPECT_EQ(inode_of(trash / "a"), a) << "it stays in the Trash";
    // A refused item leaves no trace at its original place, not even a link.
    EXPECT_FALSE(fs::exists(fs::symlink_status(h / "Downloads/a")));
  }
}

// A record that is not a small regular file is refused whole, promptly, and left as it is;
// the next batch moved replaces it without reading it.
TEST(PutBack, ARecordOverItsCapOrNotAFileIsRefusedWhole) {
  const struct {
    const char* name;
    void (*make)(const fs::path& record);
    const char* why;
  } cases[] = {
      {"over the cap",
       [](const fs::path& r) {
         // The file is kTrashRecordCap spaces plus the surrounding brackets, so it is over the cap
         // by a few bytes.
         write_text(r, R"({"batches":[)" + std::string(kTrashRecordCap, ' ') + "]}");
       },
       "is larger than 4194304 bytes"},
      {"a pipe", [](const fs::path& r) { ::mkfifo(r.c_str(), 0600); }, "is a pipe"},
      {"a link", [](const fs::path& r) { fs::create_symlink(test_home() / "Documents/notes", r); }, "is a link"},
  };
  const fs::path h = test_home();
  write_text(h / "Documents/notes", R"({"batches":[]})");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(record_file().parent_path());
    // This removes the previous case's pipe or link (fs::remove deletes the link itself, not its
    // target), so each case starts from a clean slot.
    fs::remove(record_file());
    c.make(record_file());
    auto r = restore_last_trashed(Platform::Macos);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "Refused: the record of what went to the Trash cannot be used; nothing was put back: " +
                             record_file().string() + ": " + c.why);
    write_text(h / "Library/Caches/x", "x");
    ASSERT_TRUE(move_to_trash({h / "Library/Caches/x"}, Platform::Macos));
    // A size under 4096 shows that the new record was written fresh, not appended to the oversized
    // one.
    EXPECT_LT(fs::file_size(record_file()), 4096u);
    // The new record holds only the batch just moved, so nothing carries over from the refused
    // file.
    EXPECT_EQ(recorded_batches().size(), 1u);
    auto back = restore_last_trashed(Platform::Macos);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->restored, std::vector<std::string>{(h / "Library/Caches/x").string()});
  }
  EXPECT_EQ(read_text(h / "Documents/notes"), R"({"batches":[]})");
}

TEST(PutBack, TheRecordKeepsTheNewestBatchesWithinItsCap) {
  const auto batch = [](int n, int items) {
    // at_secs is set to the batch index n, so the kept lists below read as batch positions.
    TrashRecordBatch b{static_cast<std::uint64_t>(n), {}, 0};
    for (int i = 0; i < items; ++i) {
      TrashRecordItem it;
      // The long original path makes each item weigh more than a hundred bytes, so the small caps
      // below drop whole batches after only a few items.
      it.entry = {"/h/batch" + std::to_string(n) + "/" + std::string(100, 'x') + std::to_string(i),
                  "/h/.local/share/Trash/files/x", "", 1, 2, 3};
      b.items.push_back(it);
    }
    return b;
  };
  // A batch of ten items takes `ten` bytes of the record.
  const std::uint64_t ten = trash_record_text({batch(0, 10)}).size();
  const struct {
    std::vector<int> items;  // per batch, oldest first
    std::uint64_t cap;
    std::vector<std::uint64_t> kept;  // the batches kept (their atSecs)
  } cases[] = {
      {{1, 1, 1}, kTrashRecordCap, {0, 1, 2}},
      {std::vector<int>(25, 1), kTrashRecordCap, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
      {{10, 10, 10}, 2 * ten + 20, {1, 2}},  // the oldest drops out
      {{10, 30}, ten + 20, {1}},             // the newest alone does not fit: its first items do
  };
  for (const auto& c : cases) {
    std::vector<TrashRecordBatch> batches;
    for (std::size_t i = 0; i < c.items.size(); ++i) batches.push_back(batch(static_cast<int>(i), c.items[i]));
    const std::string text = trash_record_text(batches, c.cap);
    EXPECT_LE(text.size(), c.cap);
    const std::vector<TrashRecordBatch> back = parse_trash_batches(text);
    std::vector<std::uint64_t> kept;
    for (const auto& b : back) kept.push_back(b.at_secs);
    EXPECT_EQ(kept, c.kept) << text.size();
    ASSERT_FALSE(back.empty());
    // atSecs equals the batch index, so it picks how many items the newest kept batch held when it
    // was moved.
    const std::size_t moved = static_cast<std::size_t>(c.items[static_cast<std::size_t>(c.kept.back())]);
    // Kept and unrecorded items together always add up to what was moved, so a trimmed batch still
    // accounts for everything.
    EXPECT_EQ(back.back().items.size() + back.back().unrecorded, moved);
    // Only the {10, 30} case trims items, and that is the only case whose last batch has 30 items.
    EXPECT_EQ(back.back().unrecorded > 0, c.items.back() == 30);
    EXPECT_GT(back.back().items.size(), 0u);
    // Items written by trash_record_text parse back without defects, even from a trimmed batch.
    for (const auto& it : back.back().items) EXPECT_TRUE(it.defect.empty()) << it.defect;
  }
}

TEST(PutBack, TheRecordAndItsFolderArePrivate) {
  const fs::path h = test_home();
  const fs::path data = h / ".local/share/app.vornix";
  ::umask(022);
  // An earlier version made the folder readable by everyone: tightened when next opened.
  fs::create_directories(data);
  ::chmod(data.c_str(), 0755);
  write_text(h / "Library/Caches/a", "a");
  ASSERT_TRUE(move_to_trash({h / "Library/Caches/a"}, Platform::Macos));
  const auto mode = [](const fs::path& p) {
    struct stat st;
    // On a failed lstat the lambda returns 07777, which never matches the expected mode, so a
    // missing file makes the check fail.
    return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777u;
  };
  EXPECT_EQ(mode(data), 0700u);
  EXPECT_EQ(mode(data / "trash_batches.json"), 0600u);
  EXPECT_EQ(mode(data / "trash_batches.lock"), 0600u);
}

// A value nested 200,000 deep in an item's place of a 400 KB record: copied whole, it used to
// take the stack with it.
TEST(PutBack, ARecordNestedDeeperThanItsShapeReadsAsNone) {
  // 200,000 brackets on each side make about 400,000 bytes, well under the record cap, so it is
  // the nesting and not the size that is rejected.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  write_text(test_home() / ".local/share/app.vornix/trash_batches.json",
             R"({"batches":[{"atSecs":1,"items":[{"original":)" + deep +
                 R"(,"inTrash":"/t","info":"","device":1,"inode":2}]}]})");
  // The deep value sits where a string is expected, so the whole record reads as empty rather than
  // reporting a defective item.
  EXPECT_TRUE(recorded_batches().empty());
  auto r = restore_last_trashed(Platform::Macos);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->restored.empty() && r->not_restored.empty());
}

}  // namespace
}  // namespace vornix

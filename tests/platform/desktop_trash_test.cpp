// The desktop sees what we put in the Trash, and we see what the desktop put there: checked with
// GLib's own `gio trash` and its gvfs Trash backend, on a session bus of the test's own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/json.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;

// Checked for execute permission, since each of these tools is run directly.
bool have(const char* path) { return ::access(path, X_OK) == 0; }

// Each gio call runs inside a fresh dbus-run-session, so every call gets a session bus of its own,
// and timeout stops it after 60 seconds.
ProcessOutcome gio(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {"timeout", "60", "dbus-run-session", "--", "gio", "trash"};
  argv.insert(argv.end(), args.begin(), args.end());
  return run_process(argv);
}

class DesktopTrash : public ::testing::Test {
 protected:
  // Skips instead of failing when the tools are missing or the --list probe cannot reach the Trash
  // backend.
  void SetUp() override {
    if (!have("/usr/bin/gio") || !have("/usr/bin/dbus-run-session") || !have("/usr/libexec/gvfsd-trash"))
      GTEST_SKIP() << "gio, dbus-run-session or the gvfs Trash backend is missing (scripts/setup installs them)";
    const ProcessOutcome probe = gio({"--list"});
    if (!probe.success()) GTEST_SKIP() << "gio cannot reach the gvfs Trash backend here: " << probe.err;
  }
};

TEST_F(DesktopTrash, ItListsAndRestoresWhatWeTrashed) {
  const fs::path h = test_home();
  write_text(h / "Library/Caches/com.example/blob", "cache");
  write_text(h / "Downloads/report 1.pdf", "pdf");
  // Runs the trash_paths command with its platform option set to macos, passing both paths as a
  // JSON list.
  const ProcessOutcome moved = run_vornix({"call", "--platform", "macos", "trash_paths",
                                           Json{{"paths", {(h / "Library/Caches/com.example").string(),
                                                           (h / "Downloads/report 1.pdf").string()}}}
                                               .dump()});
  ASSERT_EQ(moved.exit_code, 0) << moved.out;

  const ProcessOutcome list = gio({"--list"});
  ASSERT_TRUE(list.success()) << list.err;
  // gio --list prints one line per item: a trash URI, a tab and the original path; the folder is
  // expected under its own name, com.example.
  EXPECT_NE(list.out.find("trash:///com.example\t" + (h / "Library/Caches/com.example").string() + "\n"), std::string::npos)
      << list.out;
  // For the file only the tab and its original path are checked; the name it is stored under is
  // not asserted.
  EXPECT_NE(list.out.find("\t" + (h / "Downloads/report 1.pdf").string() + "\n"), std::string::npos) << list.out;

  const ProcessOutcome restore = gio({"--restore", "trash:///com.example"});
  ASSERT_TRUE(restore.success()) << restore.err;
  // Restoring by URI must bring the folder back with its content.
  EXPECT_EQ(read_text(h / "Library/Caches/com.example/blob"), "cache");
}

TEST_F(DesktopTrash, WhatTheDesktopTrashedIsCountedListedAndEmptiedByUs) {
  const fs::path h = test_home();
  write_text(h / "Documents/draft.txt", std::string(50000, 'd'));
  ASSERT_TRUE(gio({(h / "Documents/draft.txt").string()}).success());
  ASSERT_FALSE(fs::exists(h / "Documents/draft.txt"));

  const ProcessOutcome size = run_vornix({"call", "--platform", "macos", "get_trash_size"});
  ASSERT_EQ(size.exit_code, 0);
  // get_trash_size prints a bare JSON number; it may count more than the draft, hence at least
  // 50000.
  EXPECT_GE(Json::parse(size.out).get<std::uint64_t>(), 50000u);

  const ProcessOutcome scan = run_vornix({"call", "--platform", "macos", "run_smart_scan"});
  ASSERT_EQ(scan.exit_code, 0);
  bool listed = false;
  const Json result = Json::parse(scan.out);
  // Only the category whose id is trash is searched for the desktop's item.
  for (const Json& c : result["categories"]) {
    if (c["id"] != "trash") continue;
    for (const Json& item : c["items"]) listed = listed || item["name"] == "draft.txt";
  }
  EXPECT_TRUE(listed) << "the Trash category shows the desktop's item";

  const ProcessOutcome emptied = run_vornix({"call", "--platform", "macos", "empty_trash"});
  ASSERT_EQ(emptied.exit_code, 0) << emptied.out;
  const ProcessOutcome list = gio({"--list"});
  ASSERT_TRUE(list.success());
  // An empty gio listing shows that empty_trash removed what the desktop had put in the Trash.
  EXPECT_EQ(list.out, "");
}

}  // namespace
}  // namespace vornix

/*
 * Tests the Space Lens commands through a CommandHarness set up for macOS: scan_disk_usage with
 * cancel_disk_scan, reveal_in_finder with its fallbacks, and trash_lens_paths. Each call passes
 * JSON arguments through call_command and gets back an Outcome. Its ok flag says whether the
 * command succeeded, and value holds either the result or the error string. The reveal tests
 * install fake gdbus and xdg-open tools and compare the argument lists they recorded.
 */
#include "commands/space_lens/commands.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "commands/space_lens/cancel.hpp"
#include "shell/command_table.hpp"
#include "support/command_harness.hpp"
#include "support/fixture_files.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;
namespace fs = std::filesystem;

// Each test gets a fresh harness; app refers to the harness's own app.
struct Lens : ::testing::Test {
  CommandHarness cmd{Platform::Macos};  // these tests build macOS-shaped homes
  AppHandle& app = cmd.app;

  Outcome call(const std::string& name, const Json& args) { return call_command(app, name, args); }
};

TEST_F(Lens, NullRootScansHomeAsHomeIsSpelled) {
  allocate_file(test_home() / "Movies" / "film", 70 << 20);
  // A missing root and an explicit null root both scan $HOME.
  for (const Json& args : {Json::object(), Json{{"root", nullptr}}}) {
    const Outcome out = call("scan_disk_usage", args);
    ASSERT_TRUE(out.ok) << out.value.dump();
    // The root node is named after the last component of the home path.
    EXPECT_EQ(out.value["name"], test_home().filename().string());
    EXPECT_EQ(out.value["path"], test_home().string());
    EXPECT_EQ(out.value["children"][0]["name"], "Movies");
    EXPECT_EQ(out.value["children"][0]["children"][0]["name"], "film");
  }
  // The path is used as sent, trailing separator and all.
  const Outcome slash = call("scan_disk_usage", Json{{"root", test_home().string() + "/"}});
  ASSERT_TRUE(slash.ok);
  EXPECT_EQ(slash.value["path"], test_home().string() + "/");
  // The root string is kept as sent, yet child paths do not double the separator: home + "/"
  // followed by Movies gives home/Movies.
  EXPECT_EQ(slash.value["children"][0]["path"], test_home().string() + "/Movies");

  unsetenv("HOME");
  const Outcome no_home = call("scan_disk_usage", Json::object());
  EXPECT_FALSE(no_home.ok);
  // Only the message prefix is checked; the rest depends on the environment.
  EXPECT_EQ(no_home.value.get<std::string>().rfind("Could not resolve $HOME: ", 0), 0u) << no_home.value;
}

TEST_F(Lens, CancelFromAnotherThreadEndsTheScanAndTheNextOneCompletes) {
  // 100 folders of 200 empty files each make the walk long enough for a cancel to land mid-scan.
  const fs::path root = scratch_dir("wide");
  for (int d = 0; d < 100; ++d) {
    fs::create_directories(root / std::to_string(d));
    for (int f = 0; f < 200; ++f) write_text(root / std::to_string(d) / std::to_string(f), "");
  }
  // The 60 MiB blob makes folder 7 the only large child, so it comes first.
  allocate_file(root / "7" / "blob", 60 << 20);

  // A cancel with no scan running has no effect on the next scan.
  EXPECT_TRUE(call("cancel_disk_scan", Json::object()).value.is_null());
  const Outcome full = call("scan_disk_usage", Json{{"root", root.string()}});
  ASSERT_TRUE(full.ok);
  // childrenCount counts all 100 folders, even though only 7 is large.
  EXPECT_EQ(full.value["childrenCount"], 100);
  EXPECT_EQ(full.value["children"][0]["path"], (root / "7").string());

  // The scan clears the flag when it starts, so keep cancelling until it has ended.
  std::atomic<bool> done{false};
  // Filled only by the scanner thread, read after join.
  std::optional<Outcome> scanned;
  std::thread scanner([&] {
    scanned = invoke_and_wait(app, "scan_disk_usage", Json{{"root", root.string()}});
    done = true;
  });
  while (!done) EXPECT_TRUE(call("cancel_disk_scan", Json::object()).value.is_null());
  // The main thread keeps sending cancels, each answering null, until the scanner thread sets
  // done.
  scanner.join();
  ASSERT_TRUE(scanned);
  ASSERT_FALSE(scanned->ok);
  // A cancelled scan fails with this message rather than returning a partial tree.
  EXPECT_EQ(scanned->value, "Scan annulé");

  // The next scan must return exactly the first full tree, which shows the cancel flag does not
  // outlive the cancelled scan.
  const Outcome again = call("scan_disk_usage", Json{{"root", root.string()}});
  ASSERT_TRUE(again.ok);
  EXPECT_EQ(again.value, full.value);
}

TEST_F(Lens, RevealGoesThroughTheFileManagerWithAUriNeverAnOption) {
  const fs::path dir = scratch_dir("reveal");
  // A file named like an option, and one with a space and a quote, test how the argument is built.
  write_text(dir / "-rf", "x");
  write_text(dir / "a b'c", "x");
  install_fake_tool("gdbus");
  install_fake_tool("xdg-open");
  const fs::path cwd = fs::current_path();
  // The relative path "-rf" is resolved from the current folder, which is restored right after the
  // call.
  fs::current_path(dir);
  EXPECT_TRUE(call("reveal_in_finder", Json{{"path", "-rf"}}).ok);
  fs::current_path(cwd);
  EXPECT_TRUE(call("reveal_in_finder", Json{{"path", (dir / "a b'c").string()}}).ok);
  const auto calls = fake_tool_calls("gdbus");
  ASSERT_EQ(calls.size(), 2u);
  const std::vector<std::string> head{"call", "--session", "--dest", "org.freedesktop.FileManager1", "--object-path",
                                      "/org/freedesktop/FileManager1", "--method",
                                      "org.freedesktop.FileManager1.ShowItems"};
  EXPECT_EQ(std::vector<std::string>(calls[0].begin(), calls[0].begin() + 8), head);
  EXPECT_EQ(calls[0][8], "['file://" + dir.string() + "/-rf']");
  EXPECT_EQ(calls[0][9], "");
  // The space and the single quote are percent-encoded in the URI.
  EXPECT_EQ(calls[1][8], "['file://" + dir.string() + "/a%20b%27c']");
  // When gdbus succeeds, xdg-open is never run.
  EXPECT_TRUE(fake_tool_calls("xdg-open").empty());
}

TEST_F(Lens, RevealFallsBackToOpeningTheFolderAndReportsFailures) {
  const fs::path dir = scratch_dir("reveal2");
  write_text(dir / "item", "x");
  // gdbus fails with exit 1, so reveal falls back to opening the item's parent folder by URI with
  // xdg-open.
  install_fake_tool("gdbus", "", "no bus", 1);
  install_fake_tool("xdg-open");
  EXPECT_TRUE(call("reveal_in_finder", Json{{"path", (dir / "item").string()}}).ok);
  EXPECT_EQ(fake_tool_calls("xdg-open"), (std::vector<std::vector<std::string>>{{"file://" + dir.string()}}));

  const std::string missing = (dir / "missing").string();
  // A path that does not exist is reported as a reveal failure.
  const Outcome gone = call("reveal_in_finder", Json{{"path", missing}});
  EXPECT_FALSE(gone.ok);
  EXPECT_EQ(gone.value, "Finder n'a pas pu révéler " + missing);

  // With gdbus still failing, an xdg-open exit status of 4 gives the same failure message.
  install_fake_tool("xdg-open", "", "", 4);
  const Outcome refused = call("reveal_in_finder", Json{{"path", (dir / "item").string()}});
  EXPECT_EQ(refused.value, "Finder n'a pas pu révéler " + (dir / "item").string());

  // Neither tool can start.
  setenv("PATH", "/nonexistent", 1);
  // With PATH pointing nowhere, the launch error names 'open'.
  const Outcome cannot = call("reveal_in_finder", Json{{"path", (dir / "item").string()}});
  EXPECT_FALSE(cannot.ok);
  EXPECT_EQ(cannot.value, "Couldn't launch 'open': No such file or directory (os error 2)");
}

TEST_F(Lens, TrashLensPathsPassesTheBatchThrough) {
  // An empty batch passes straight through as an empty list.
  EXPECT_EQ(call("trash_lens_paths", Json{{"paths", Json::array()}}).value, Json::array());
  write_text(test_home() / "Documents" / "old" / "f", "x");
  // Trashing the whole Documents folder is refused, and the file inside it stays.
  const Outcome whole = call("trash_lens_paths", Json{{"paths", {(test_home() / "Documents").string()}}});
  EXPECT_FALSE(whole.ok);
  EXPECT_EQ(whole.value.get<std::string>().rfind("Refused: refusing to trash the whole ~/Documents folder", 0), 0u)
      << whole.value;
  EXPECT_TRUE(fs::exists(test_home() / "Documents" / "old" / "f"));
}

}  // namespace
}  // namespace vornix

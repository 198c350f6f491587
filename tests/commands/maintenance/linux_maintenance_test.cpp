/*
 * Runs the Linux maintenance commands through the command harness with the Linux profile, mostly
 * against fake tools that record each argv and play back scripted replies. The tests check both
 * the exact argv handed to each tool and the exact text returned, including the text for failures
 * and for tools absent from PATH. empty_path swaps PATH so that every lookup of an action's tool
 * fails. The last two tests use the real fc-cache and update-desktop-database: the parent test
 * only starts an unprivileged child and checks its exit status, and the child runs the tools.
 */
#include <gtest/gtest.h>

#include "commands/maintenance/linux_actions.hpp"
#include "support/as_nobody.hpp"
#include "support/command_harness.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing::call_command;
using testing::fake_tool_calls;
using testing::FakeReply;
using testing::install_fake_tool;
using testing::install_fake_tool_sequence;
using testing::scratch_dir;
using testing::test_home;

// Without the Linux profile the same commands answer "This action is available on Linux only."
// (see the checks at 353), so every Linux action goes through here with empty arguments.
Outcome call_linux(const std::string& command) { return call_command(command, Json::object(), Platform::Linux); }

// A PATH on which none of the actions' tools is found, only what the recorders themselves use
// (the test's PATH comes back after each test).
void empty_path() {
  // The fake tools' recorders need cat and wc, so these two are linked in; the exists check keeps
  // create_symlink from failing on a link left by an earlier call in the same process.
  const fs::path dir = scratch_dir("no-tools");
  for (const char* tool : {"cat", "wc"})
    if (!fs::exists(dir / tool)) fs::create_symlink(fs::path("/usr/bin") / tool, dir / tool);
  ::setenv("PATH", dir.c_str(), 1);
}

TEST(LinuxMaintenance, FreeingMemoryDropsThePageCacheThroughPkexec) {
  // purge_ram must call sysctl by its absolute path through pkexec, once, with vm.drop_caches=1 as
  // a single argument.
  install_fake_tool("pkexec", "vm.drop_caches = 1\n");
  const Outcome out = call_linux("purge_ram");
  ASSERT_TRUE(out.ok) << out.value;
  EXPECT_EQ(out.value, "Memory caches freed.");
  EXPECT_EQ(fake_tool_calls("pkexec"), (std::vector<Argv>{{"/usr/sbin/sysctl", "vm.drop_caches=1"}}));
}

TEST(LinuxMaintenance, PkexecAnswersInWords) {
  // Each case is a pkexec reply (stdout, stderr, exit status) and the text expected: a dismissed
  // request reads as cancelled, a refusal as not authorised, any other stderr is passed on with
  // its trailing newline trimmed, and whitespace-only stderr falls back to the generic failure.
  const std::vector<std::pair<FakeReply, std::string>> cases = {
      {{"", "Error executing command as another user: Request dismissed\n", 126}, "Action annulée."},
      {{"", "Error executing command as another user: Not authorized\n", 127},
       "Not authorised: the system refused this action, or no authentication agent was there to ask for your "
       "password."},
      {{"", "sysctl: permission denied on key \"vm.drop_caches\"\n", 255},
       "sysctl: permission denied on key \"vm.drop_caches\""},
      {{"", " \n", 1}, "The maintenance action failed."},
  };
  for (const auto& [reply, want] : cases) {
    // A one-reply sequence per case, so each purge_ram call meets only the reply of its own case.
    install_fake_tool_sequence("pkexec", {reply});
    const Outcome out = call_linux("purge_ram");
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.value, want);
  }
}

TEST(LinuxMaintenance, AbsentPkexecIsSaidPlainly) {
  // With pkexec off PATH the command fails with a message naming the package to install, not a
  // launch error.
  empty_path();
  const Outcome out = call_linux("purge_ram");
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.value, "pkexec was not found: Vornix asks for the administrator password through it (Debian "
                       "package pkexec).");
}

TEST(LinuxMaintenance, DnsIsFlushedOnlyWhereSystemdResolvedKeepsACache) {
  install_fake_tool("resolvectl");
  // No resolver running: nothing to flush, and nothing is run.
  auto none = linux_flush_dns({"bash", "NetworkManager"});
  ASSERT_TRUE(none);
  EXPECT_EQ(*none, "No local DNS cache to flush.");
  EXPECT_TRUE(fake_tool_calls("resolvectl").empty());

  auto flushed = linux_flush_dns({"bash", "systemd-resolved"});
  ASSERT_TRUE(flushed) << flushed.error();
  EXPECT_EQ(*flushed, "DNS cache flushed.");
  EXPECT_EQ(fake_tool_calls("resolvectl"), (std::vector<Argv>{{"flush-caches"}}));

  // A failing resolvectl becomes an error holding its stderr with the trailing newline dropped.
  install_fake_tool_sequence("resolvectl", {{"", "Failed to flush caches: Access denied\n", 1}});
  auto refused = linux_flush_dns({"systemd-resolved"});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "Failed to flush caches: Access denied");
}

TEST(LinuxMaintenance, NoResolvectlMeansNoLocalDnsCache) {
  empty_path();
  // A missing resolvectl counts as no local cache and is a success, even with systemd-resolved
  // listed as running.
  auto r = linux_flush_dns({"systemd-resolved"});
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, "No local DNS cache to flush.");
  // Through the command, with this machine's own processes (no systemd-resolved here).
  const Outcome out = call_linux("flush_dns");
  // PATH is still empty here, so a machine that does run systemd-resolved gets this same answer.
  ASSERT_TRUE(out.ok) << out.value;
  EXPECT_EQ(out.value, "No local DNS cache to flush.");
}

TEST(LinuxMaintenance, ReindexResetsTheSearchIndexThenStartsItsMiner) {
  // Tracker 3 alone (Debian 12): reset, then start.
  empty_path();
  // With only tracker3 on PATH it gets both calls, reset before start.
  install_fake_tool("tracker3");
  Outcome out = call_linux("reindex_spotlight");
  ASSERT_TRUE(out.ok) << out.value;
  EXPECT_EQ(out.value, "Search reindexing started (may take a while).");
  EXPECT_EQ(fake_tool_calls("tracker3"), (std::vector<Argv>{{"reset", "--filesystem"}, {"daemon", "--start"}}));

  // localsearch, where it exists, is the tool: tracker3 is then only the query client.
  install_fake_tool("localsearch");
  out = call_linux("reindex_spotlight");
  ASSERT_TRUE(out.ok) << out.value;
  EXPECT_EQ(fake_tool_calls("localsearch"), (std::vector<Argv>{{"reset", "--filesystem"}, {"daemon", "--start"}}));
  // tracker3 still has only its two calls from the first run: the second run used localsearch
  // alone.
  EXPECT_EQ(fake_tool_calls("tracker3").size(), 2u);
}

TEST(LinuxMaintenance, ReindexFailuresInWords) {
  empty_path();
  // With neither tool present the command fails before any call.
  Outcome out = call_linux("reindex_spotlight");
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.value, "No search index was found to rebuild: neither localsearch nor tracker3 is installed.");

  // The reset succeeds and the start fails: the message says the index was already emptied and
  // appends the start's trimmed stderr.
  install_fake_tool_sequence("tracker3", {{"", "", 0}, {"", "Could not start miners\n", 1}});
  out = call_linux("reindex_spotlight");
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.value, "The search index was emptied, but its indexer did not start again: Could not start miners");
}

TEST(LinuxMaintenance, FontCacheAndMenuRunTheirToolsAndSayWhenMissing) {
  install_fake_tool("fc-cache");
  install_fake_tool("update-desktop-database");
  const fs::path apps = test_home() / ".local/share/applications";
  // The folder is created because without it the refresh succeeds without calling the tool (see
  // the next test).
  fs::create_directories(apps);
  Outcome fonts = call_linux("rebuild_font_cache");
  ASSERT_TRUE(fonts.ok) << fonts.value;
  EXPECT_EQ(fonts.value, "Font cache rebuilt.");
  Outcome menu = call_linux("refresh_app_menu");
  ASSERT_TRUE(menu.ok) << menu.value;
  EXPECT_EQ(menu.value, "Applications menu refreshed.");
  EXPECT_EQ(fake_tool_calls("fc-cache"), (std::vector<Argv>{{"-f"}}));
  EXPECT_EQ(fake_tool_calls("update-desktop-database"), (std::vector<Argv>{{apps.string()}}));

  // The macOS profile has neither action.
  EXPECT_EQ(call_command("rebuild_font_cache").value, "This action is available on Linux only.");
  EXPECT_EQ(call_command("refresh_app_menu").value, "This action is available on Linux only.");

  // Off PATH, each action names its missing tool and the package that provides it.
  empty_path();
  fonts = call_linux("rebuild_font_cache");
  EXPECT_FALSE(fonts.ok);
  EXPECT_EQ(fonts.value, "fc-cache was not found (Debian package fontconfig).");
  menu = call_linux("refresh_app_menu");
  EXPECT_FALSE(menu.ok);
  EXPECT_EQ(menu.value, "update-desktop-database was not found (Debian package desktop-file-utils).");
}

TEST(LinuxMaintenance, WithoutAnApplicationsFolderTheMenuNeedsNoRefresh) {
  // No applications folder is created in this test, so the refresh succeeds and the tool is never
  // called.
  install_fake_tool("update-desktop-database");
  const Outcome menu = call_linux("refresh_app_menu");
  ASSERT_TRUE(menu.ok) << menu.value;
  EXPECT_TRUE(fake_tool_calls("update-desktop-database").empty());
}

// The real tools, as an ordinary user (root's fc-cache would write the system's cache instead).
TEST(LinuxMaintenanceRealToolsUnprivileged, Run) {
  // Skipped in the normal run; only the child started by FontCacheAndMenuWithTheRealTools runs it.
  if (!testing::in_unprivileged_child()) GTEST_SKIP() << "runs only in the unprivileged child process";
  const fs::path home = test_home();
  const fs::path apps = home / ".local/share/applications";
  fs::create_directories(apps);
  // The MIME type is unique to the test, so the cache line checked below can only come from this
  // entry.
  testing::write_text(apps / "org.example.Viewer.desktop",
                      "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %f\nMimeType=image/x-vornix-test;\n");
  const Outcome menu = call_linux("refresh_app_menu");
  ASSERT_TRUE(menu.ok) << menu.value;
  EXPECT_NE(testing::read_text(apps / "mimeinfo.cache").find("image/x-vornix-test=org.example.Viewer.desktop"),
            std::string::npos);
  const Outcome fonts = call_linux("rebuild_font_cache");
  ASSERT_TRUE(fonts.ok) << fonts.value;
  // The font cache lands in the user's own cache folder, which is why this runs as an ordinary
  // user.
  EXPECT_FALSE(fs::is_empty(home / ".cache/fontconfig"));
  // The child marks itself done only when no assertion failed.
  if (!::testing::Test::HasFailure()) testing::mark_unprivileged_child_done();
}

TEST(LinuxMaintenance, FontCacheAndMenuWithTheRealTools) {
  // Inside the child this test is skipped, so it never starts another child.
  if (testing::in_unprivileged_child()) GTEST_SKIP();
  for (const char* tool : {"/usr/bin/fc-cache", "/usr/bin/update-desktop-database"})
    if (!fs::exists(tool)) GTEST_SKIP() << tool << " is not installed";
  // The child runs only the named test; exit status 0 means it passed.
  EXPECT_EQ(testing::run_test_unprivileged("LinuxMaintenanceRealToolsUnprivileged.Run", {}), 0);
}

}  // namespace
}  // namespace vornix

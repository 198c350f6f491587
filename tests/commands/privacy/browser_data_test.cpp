/*
 * Tests the browser-data listing: finding each browser's profile folders under Application Support
 * in the test home, grouping their files into cache, history and cookies items with on-disk sizes,
 * ordering the browsers, and marking the ones that are running. collect_browser_data takes a home,
 * the macOS place table and a list of running process names, and to_json turns each result into a
 * record with a fixed key order. allocated() works out expected sizes on its own from lstat block
 * counts. NamedProcess starts a real process under a browser's name so the command's own read of
 * the process table can be checked.
 */
#include "commands/privacy/browser_data.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "platform/process_names.hpp"
#include "support/command_harness.hpp"
#include "support/fixture_home.hpp"
#include "support/test_env.hpp"

// posix_spawn takes an environment pointer, so the process-wide environ is declared here and
// passed to the child.
extern char** environ;

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing::write_bytes;
using testing::write_text;

fs::path app_support() { return testing::test_home() / "Library" / "Application Support"; }
// Every direct call uses the macOS place table, which matches the Application Support layout the
// tests build.
const PrivacyPlaces& mac() { return privacy_places(Platform::Macos); }

// Counts allocated blocks, not file lengths: st_blocks is in 512-byte units, so 8 blocks count as
// 4096 bytes. lstat does not follow symlinks, so a link counts 0, and a missing path also gives 0.
// A directory sums the regular files beneath it.
std::uint64_t allocated(const fs::path& p) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) return 0;
  if (S_ISREG(st.st_mode)) return static_cast<std::uint64_t>(st.st_blocks) * 512;
  if (!S_ISDIR(st.st_mode)) return 0;
  std::uint64_t sum = 0;
  for (auto& e : fs::recursive_directory_iterator(p)) {
    struct stat est {};
    if (::lstat(e.path().c_str(), &est) == 0 && S_ISREG(est.st_mode)) sum += static_cast<std::uint64_t>(est.st_blocks) * 512;
  }
  return sum;
}

// Returns a JSON null when the browser record has no item with that id.
Json item(const Json& browser, const std::string& id) {
  for (const auto& it : browser["items"])
    if (it["id"] == id) return it;
  return nullptr;
}

TEST(BrowserData, ChromiumProfilesAndCandidateOrder) {
  const fs::path b = app_support() / "Google" / "Chrome";
  write_bytes(b / "Default" / "History", 5000);
  write_bytes(b / "Default" / "Cookies", 3000);
  write_bytes(b / "Default" / "Network" / "Cookies-journal", 100);
  write_bytes(b / "Default" / "Cache" / "data_0", 20000);
  write_bytes(b / "Default" / "Service Worker" / "CacheStorage" / "x", 100);
  write_bytes(b / "Profile 2" / "Code Cache" / "js", 7000);
  write_bytes(b / "Profile 2" / "Top Sites", 10);
  write_bytes(b / "Guest Profile" / "GPUCache" / "a", 10);
  write_bytes(b / "System Profile" / "History", 999);  // not a profile
  write_bytes(b / "Profile" / "History", 999);         // not a profile (no space)
  write_bytes(b / "Profile 3", 999);                   // a file, not a profile folder
  // An empty ShaderCache folder directly in the browser folder still appears among the cache
  // paths, after all the per-profile ones.
  fs::create_directories(b / "ShaderCache");
  fs::create_directories(app_support() / "elsewhere" / "Profile 9");
  write_bytes(app_support() / "elsewhere" / "Profile 9" / "History", 10);
  fs::create_directory_symlink(app_support() / "elsewhere" / "Profile 9", b / "Profile 9");  // links not followed

  const auto& chrome = browser_table()[0];
  auto profiles = browser_profiles(chrome, b);
  // Only Default, Guest Profile and folders named "Profile N" count, returned in name order. The
  // symlinked Profile 9 is left out even though its target holds History.
  EXPECT_EQ(profiles, (std::vector<fs::path>{b / "Default", b / "Guest Profile", b / "Profile 2"}));

  auto list = collect_browser_data(testing::test_home(), mac(), {});
  ASSERT_EQ(list.size(), 1u);
  const Json j = to_json(list[0]);
  EXPECT_EQ(j["id"], "chrome");
  EXPECT_EQ(j["name"], "Google Chrome");
  EXPECT_EQ(j["running"], false);
  const Json cache = item(j, "cache");
  EXPECT_EQ(cache["label"], "Cache");
  // Cache paths run profile by profile in profile order and then list the browser-level folders. A
  // nested folder such as Service Worker/CacheStorage counts as one path.
  EXPECT_EQ(cache["paths"], (Json{(b / "Default" / "Cache").string(),
                                  (b / "Default" / "Service Worker" / "CacheStorage").string(),
                                  (b / "Guest Profile" / "GPUCache").string(), (b / "Profile 2" / "Code Cache").string(),
                                  (b / "ShaderCache").string()}));
  std::uint64_t want = 0;
  for (const auto& p : cache["paths"]) want += allocated(p.get<std::string>());
  // sizeBytes is compared with allocated() over the listed paths, not with the byte counts
  // written.
  EXPECT_EQ(cache["sizeBytes"], want);
  const Json history = item(j, "history");
  EXPECT_EQ(history["label"], "Historique");
  // Top Sites counts as history, next to the History file.
  EXPECT_EQ(history["paths"], (Json{(b / "Default" / "History").string(), (b / "Profile 2" / "Top Sites").string()}));
  EXPECT_EQ(history["sizeBytes"], allocated(b / "Default" / "History") + allocated(b / "Profile 2" / "Top Sites"));
  const Json cookies = item(j, "cookies");
  // Cookies include the journal file under Network as well as the profile's own Cookies file.
  EXPECT_EQ(cookies["paths"],
            (Json{(b / "Default" / "Cookies").string(), (b / "Default" / "Network" / "Cookies-journal").string()}));
  // Key order of the records.
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "running", "items"}));
  keys.clear();
  for (auto it = cache.begin(); it != cache.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "label", "sizeBytes", "paths"}));
}

// A browser whose only data is a History file gets exactly one item; items with no matching files
// are left out.
TEST(BrowserData, OnlyHistoryGivesOneItemWithOnePath) {
  const fs::path b = app_support() / "Vivaldi";
  write_bytes(b / "Default" / "History", 4096);
  auto list = collect_browser_data(testing::test_home(), mac(), {});
  ASSERT_EQ(list.size(), 1u);
  ASSERT_EQ(list[0].items.size(), 1u);
  EXPECT_EQ(list[0].items[0].id, "history");
  EXPECT_EQ(list[0].items[0].paths, (std::vector<std::string>{(b / "Default" / "History").string()}));
  EXPECT_EQ(list[0].items[0].size_bytes, allocated(b / "Default" / "History"));
}

TEST(BrowserData, FirefoxProfilesOfAnyName) {
  const fs::path b = app_support() / "Firefox";
  // This browser's profiles sit under Profiles/ with any folder name, and its files match by its
  // own names, such as places.sqlite, cookies.sqlite-wal and cache2. An empty cache2 folder still
  // counts.
  write_bytes(b / "Profiles" / "abc.default-release" / "places.sqlite", 8192);
  write_bytes(b / "Profiles" / "zzz" / "cookies.sqlite-wal", 10);
  fs::create_directories(b / "Profiles" / "q" / "cache2" / "entries");
  write_bytes(b / "Default" / "History", 10);  // Chromium names mean nothing here
  auto list = collect_browser_data(testing::test_home(), mac(), {});
  ASSERT_EQ(list.size(), 1u);
  const Json j = to_json(list[0]);
  EXPECT_EQ(item(j, "history")["paths"], (Json{(b / "Profiles" / "abc.default-release" / "places.sqlite").string()}));
  EXPECT_EQ(item(j, "cookies")["paths"], (Json{(b / "Profiles" / "zzz" / "cookies.sqlite-wal").string()}));
  EXPECT_EQ(item(j, "cache")["paths"], (Json{(b / "Profiles" / "q" / "cache2").string()}));
}

TEST(BrowserData, EmptyFoldersAreListedAndMissingOnesSkipped) {
  fs::create_directories(app_support() / "Arc");
  fs::create_directories(app_support() / "Firefox");  // no Profiles folder
  // A browser folder with no data still yields a record with no items. A home without browser
  // folders yields an empty list.
  auto list = collect_browser_data(testing::test_home(), mac(), {});
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "Arc");
  EXPECT_TRUE(list[0].items.empty());
  EXPECT_EQ(list[1].name, "Firefox");
  EXPECT_TRUE(collect_browser_data(testing::test_home() / "nothing", mac(), {}).empty());
}

TEST(BrowserData, RunningFirstThenSizeThenName) {
  write_bytes(app_support() / "Vivaldi" / "Default" / "History", 4096);
  write_bytes(app_support() / "BraveSoftware" / "Brave-Browser" / "Default" / "History", 4096);
  write_bytes(app_support() / "Microsoft Edge" / "Default" / "Cache" / "big", 200000);
  fs::create_directories(app_support() / "Arc" / "Default");
  fs::create_directories(app_support() / "Google" / "Chrome");
  auto names = [](const std::vector<BrowserPrivacy>& l) {
    std::vector<std::string> n;
    for (const auto& b : l) n.push_back(b.name + (b.running ? "*" : ""));
    return n;
  };
  // Running names match whole and without regard to case: ARC marks Arc, while Arc Helper and bash
  // do not count. Among the rest, Edge leads with the most data, Brave and Vivaldi have equal
  // History sizes and go by name, and the empty Chrome folder comes last.
  EXPECT_EQ(names(collect_browser_data(testing::test_home(), mac(), {"bash", "ARC", "Arc Helper"})),
            (std::vector<std::string>{"Arc*", "Microsoft Edge", "Brave", "Vivaldi", "Google Chrome"}));
  // Running browsers come first even with less data; equal sizes go by name.
  EXPECT_EQ(names(collect_browser_data(testing::test_home(), mac(), {"google chrome", "vivaldi"})),
            (std::vector<std::string>{"Vivaldi*", "Google Chrome*", "Microsoft Edge", "Brave", "Arc"}));
}

// A process of our own whose name is `name`, ended and reaped when the guard goes.
class NamedProcess {
 public:
  // Copies /bin/sleep to a file named after the browser so the process table shows that name, then
  // runs it for 60 seconds. If the spawn fails, pid_ stays -1, which the test asserts against.
  explicit NamedProcess(const std::string& name) {
    const fs::path exe = testing::scratch_dir("bin") / name;
    fs::copy_file("/bin/sleep", exe, fs::copy_options::overwrite_existing);
    fs::permissions(exe, fs::perms::owner_all);
    std::vector<std::string> args{exe.string(), "60"};
    char* argv[] = {args[0].data(), args[1].data(), nullptr};
    if (posix_spawn(&pid_, exe.c_str(), nullptr, nullptr, argv, environ) != 0) pid_ = -1;
  }
  // SIGKILL followed by waitpid reaps the child so no zombie outlives the test; nothing happens if
  // the spawn failed.
  ~NamedProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

bool has_name(const std::string& name) {
  for (const auto& n : running_process_names())
    if (n == name) return true;
  return false;
}

TEST(BrowserData, TheCommandTakesTheRunningStateFromTheProcessTable) {
  write_bytes(app_support() / "Microsoft Edge" / "Default" / "Cache" / "big", 200000);
  write_bytes(app_support() / "Vivaldi" / "Default" / "History", 10);
  NamedProcess vivaldi("Vivaldi");
  ASSERT_GT(vivaldi.pid(), 0);
  // Polls up to 200 times at 10 ms, about two seconds, until the new process shows up in the
  // process table, then runs the command.
  for (int i = 0; i < 200 && !has_name("Vivaldi"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  auto out = testing::call_command("list_browser_data");
  ASSERT_TRUE(out.ok) << out.value;
  // Vivaldi comes first because it is running, ahead of Edge, which has more data.
  ASSERT_EQ(out.value.size(), 2u);
  EXPECT_EQ(out.value[0]["id"], "vivaldi");
  EXPECT_EQ(out.value[0]["running"], true);
  EXPECT_EQ(out.value[1]["id"], "edge");
  EXPECT_EQ(out.value[1]["running"], false);
}

TEST(BrowserData, FailsWithoutHome) {
  unsetenv("HOME");
  auto out = testing::call_command("list_browser_data");
  // HOME is restored before the assertion, so later tests keep their home even if this one fails.
  setenv("HOME", testing::test_home().c_str(), 1);
  EXPECT_EQ(out.value, "Could not resolve $HOME: environment variable not found");
}

}  // namespace
}  // namespace vornix

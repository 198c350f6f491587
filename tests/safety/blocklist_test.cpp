// The blocklist and the cleanup judgement on path texts: the system places they protect do not
// exist on this machine, and these two functions only compare components and text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "safety/policy.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

// A fixed home text. Both functions tested here compare components and text only, so nothing below
// H needs to exist.
const std::string H = "/Users/alice";

// refusal holds the exact expected text, or nullopt when the path must pass.
struct TextCase {
  std::string path;
  std::optional<std::string> refusal;  // nullopt: passes / admitted
};

// Components are matched, not prefixes: /usrlocal, /binaries and /private/variable pass.
// /System/Volumes/Data is carved out of /System while /System/Volumes/Preboot is not. Other users'
// homes are not protected by H's rows.
TEST(BlocklistCheck, RefusesProtectedPlacesWithTheExactText) {
  // Snapshot markers such as .MobileBackups match anywhere in the text, even inside a name like
  // a.MobileBackupsb. Refusals quote the path as given, repeated slashes included, with invalid
  // bytes shown as replacement characters.
  const std::vector<TextCase> cases = {
      {"/System/Library/Caches/x", "Refused: path is inside a protected system location (/System): /System/Library/Caches/x"},
      {"/System", "Refused: path is inside a protected system location (/System): /System"},
      {"/System/Volumes/Data/Users/alice/Documents/a", std::nullopt},
      {"/System/Volumes/Data", std::nullopt},
      {"/System/Volumes/Preboot/x", "Refused: path is inside a protected system location (/System): /System/Volumes/Preboot/x"},
      {"/private/var/folders/ab/T/x", "Refused: path is inside a protected system location (/private/var): /private/var/folders/ab/T/x"},
      {"/usr", "Refused: path is inside a protected system location (/usr): /usr"},
      {"/usr/local/bin/tool", "Refused: path is inside a protected system location (/usr): /usr/local/bin/tool"},
      {"/usrlocal/x", std::nullopt},
      {"/bin/sh", "Refused: path is inside a protected system location (/bin): /bin/sh"},
      {"/sbin", "Refused: path is inside a protected system location (/sbin): /sbin"},
      {"/binaries/x", std::nullopt},
      {"/private/variable", std::nullopt},
      {"//usr///lib", "Refused: path is inside a protected system location (/usr): //usr///lib"},
      {H + "/Library/Caches/.MobileBackups/x",
       "Refused: path is a Time Machine / snapshot location (.MobileBackups): " + H + "/Library/Caches/.MobileBackups/x"},
      {"/tmp/a.MobileBackupsb", "Refused: path is a Time Machine / snapshot location (.MobileBackups): /tmp/a.MobileBackupsb"},
      {"/Volumes/.timemachine/disk/x",
       "Refused: path is a Time Machine / snapshot location (/Volumes/.timemachine): /Volumes/.timemachine/disk/x"},
      {H + "/Library/Preferences/com.apple.TimeMachine.plist",
       "Refused: path is a Time Machine / snapshot location (com.apple.TimeMachine): " + H +
           "/Library/Preferences/com.apple.TimeMachine.plist"},
      // A marker wins over a system location.
      {"/usr/.MobileBackups", "Refused: path is a Time Machine / snapshot location (.MobileBackups): /usr/.MobileBackups"},
      {H + "/Library/Mail", "Refused: path is inside a protected location (~/Library/Mail): " + H + "/Library/Mail"},
      {H + "/Library/Mail/V10", "Refused: path is inside a protected location (~/Library/Mail): " + H + "/Library/Mail/V10"},
      {H + "/Library/MailData", std::nullopt},
      {H + "/Pictures/Photos Library.photoslibrary/database",
       "Refused: path is inside a protected location (~/Pictures/Photos Library.photoslibrary): " + H +
           "/Pictures/Photos Library.photoslibrary/database"},
      {H + "/Library/Mobile Documents/com~apple~CloudDocs",
       "Refused: path is inside a protected location (~/Library/Mobile Documents): " + H +
           "/Library/Mobile Documents/com~apple~CloudDocs"},
      {H + "/Library/CloudStorage/Dropbox/a",
       "Refused: path is inside a protected location (~/Library/CloudStorage): " + H + "/Library/CloudStorage/Dropbox/a"},
      {"/Users/bob/Library/Mail/V10", std::nullopt},
      {H + "/Documents/\xff\xfe.MobileBackups",
       "Refused: path is a Time Machine / snapshot location (.MobileBackups): " + H + "/Documents/\xEF\xBF\xBD\xEF\xBF\xBD.MobileBackups"},
  };
  // blocklist_check returns nullopt to pass and the refusal text otherwise. The path is printed so
  // a failing row can be found.
  for (const TextCase& c : cases) EXPECT_EQ(blocklist_check(c.path, H, safety_tables(Platform::Macos, H)), c.refusal) << c.path;
}

// A whitelist root is refused, but anything below it is allowed, including a trailing-slash
// spelling of the root, which is refused too. Nested roots such as Homebrew inside Caches are
// themselves refused.
TEST(IsPathAllowed, WhitelistRootsBundlesAndEverythingElse) {
  // Builds the root refusal for the folder w under H. For example, root("Downloads") names
  // "~/Downloads" and H/Downloads.
  const auto root = [](const std::string& w) {
    return "Refused: path is a whitelist root folder itself, not its contents (~/" + w + "): " + H + "/" + w;
  };
  // Builds the "not within any whitelisted location" refusal for the path text p as given.
  const auto outside = [](const std::string& p) { return "Refused: path is not within any whitelisted location: " + p; };
  // Bundles count only directly in /Applications or H/Applications and with a lower-case .app
  // ending: nested, upper-case and Contents paths are outside, while "/Applications/.app" passes.
  // Text that steps up with ".." or is relative is never cleanable.
  const std::vector<TextCase> cases = {
      {H + "/Library/Caches", root("Library/Caches")},
      {H + "/Library/Caches/", "Refused: path is a whitelist root folder itself, not its contents (~/Library/Caches): " + H +
                                   "/Library/Caches/"},
      {H + "/Library/Caches/com.example", std::nullopt},
      {H + "/Library/Caches/Homebrew", root("Library/Caches/Homebrew")},
      {H + "/Library/Caches/Homebrew/downloads/x.tar.gz", std::nullopt},
      {H + "/Library/Logs", root("Library/Logs")},
      {H + "/.Trash", root(".Trash")},
      {H + "/.Trash/old", std::nullopt},
      {H + "/Downloads", root("Downloads")},
      {H + "/Downloads/setup.dmg", std::nullopt},
      {H + "/Library/Application Support/Foo", std::nullopt},
      {H + "/Library/Developer/Xcode/DerivedData", root("Library/Developer/Xcode/DerivedData")},
      {H + "/Library/Developer/Xcode/DerivedData/App-abc", std::nullopt},
      {H + "/.npm/_cacache/index-v5", std::nullopt},
      {H + "/.npm", outside(H + "/.npm")},
      {H + "/Library/Developer/CoreSimulator/Devices/ABC", std::nullopt},
      {H + "/Library/Developer/Xcode/Archives", root("Library/Developer/Xcode/Archives")},
      {H + "/Library/Developer/Xcode", outside(H + "/Library/Developer/Xcode")},
      {H + "/Library/CachesOld/x", outside(H + "/Library/CachesOld/x")},
      {H + "/Documents/report.pdf", outside(H + "/Documents/report.pdf")},
      {H, outside(H)},
      {"/Applications/Example.app", std::nullopt},
      {"/Applications/Utilities/Terminal.app", std::nullopt},
      {H + "/Applications/Example.app", std::nullopt},
      {"/Applications/Example/Example.app", outside("/Applications/Example/Example.app")},
      {"/Applications", outside("/Applications")},
      {"/Applications/Example.APP", outside("/Applications/Example.APP")},
      {"/Applications/Example.app/Contents", outside("/Applications/Example.app/Contents")},
      {"/Applications/.app", std::nullopt},
      {"/Applications/app", outside("/Applications/app")},
      {"/Applications/\xff.app", outside("/Applications/\xEF\xBF\xBD.app")},
      {"/Users/bob/Applications/Example.app", outside("/Users/bob/Applications/Example.app")},
      {"/System/Applications/Mail.app", "Refused: path is inside a protected system location (/System): /System/Applications/Mail.app"},
      {H + "/Library/Mail/V10", "Refused: path is inside a protected location (~/Library/Mail): " + H + "/Library/Mail/V10"},
      // Resolved paths never step up; a text that does is not taken for a cleanable place.
      {H + "/Library/Caches/../../Documents/x", outside(H + "/Library/Caches/../../Documents/x")},
      {"Library/Caches/x", outside("Library/Caches/x")},
  };
  // is_path_allowed applies the blocklist first, so System and Mail rows give their
  // protected-location text instead of the whitelist one.
  for (const TextCase& c : cases) EXPECT_EQ(is_path_allowed(c.path, H, safety_tables(Platform::Macos, H)), c.refusal) << c.path;
}

// Home-relative rows follow the HOME variable. When HOME is missing or not valid Unicode, they are
// built from /dev/null, while system rows and snapshot markers keep blocking.
TEST(IsBlocked, UsesHomeAndFallsBackToDevNull) {
  const std::filesystem::path home = vornix::testing::test_home();
  EXPECT_TRUE(is_blocked(home / "Library/Mail/V10", Platform::Macos));
  EXPECT_FALSE(is_blocked(home / "Library/Caches/x", Platform::Macos));
  EXPECT_TRUE(is_blocked("/System/Library/x", Platform::Macos));

  ::unsetenv("HOME");
  // With HOME unset, the test home's Mail is no longer protected, but /dev/null/Library/Mail is.
  // The /System/Volumes/Data carve-out still holds.
  EXPECT_TRUE(is_blocked("/System/Library/x", Platform::Macos));
  EXPECT_TRUE(is_blocked("/private/var/db", Platform::Macos));
  EXPECT_TRUE(is_blocked("/tmp/.MobileBackups", Platform::Macos));
  EXPECT_FALSE(is_blocked(home / "Library/Mail/V10", Platform::Macos));
  EXPECT_TRUE(is_blocked("/dev/null/Library/Mail/V10", Platform::Macos));
  EXPECT_FALSE(is_blocked("/System/Volumes/Data/Users/alice/x", Platform::Macos));

  ::setenv("HOME", "/tmp/\xff", 1);  // not valid Unicode: treated as missing
  // An invalid HOME gives the same fallback, so the CloudStorage row applies under /dev/null and
  // not under /tmp/\xff.
  EXPECT_TRUE(is_blocked("/dev/null/Library/CloudStorage/x", Platform::Macos));
  EXPECT_FALSE(is_blocked("/tmp/\xff/Library/Mail/x", Platform::Macos));
}

}  // namespace
}  // namespace vornix

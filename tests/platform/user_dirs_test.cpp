// The user's localised folders from user-dirs.dirs: the lines xdg-user-dirs writes, and what a
// hand-edited or hostile file may hold instead.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/user_dirs.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;

// A fixed home that replaces $HOME in parsed values; parse_user_dirs itself reads no files.
const fs::path H = "/home/alice";

// download is nullopt when the line must be rejected.
struct Case {
  const char* text;
  std::optional<fs::path> download;
};

TEST(UserDirs, ParsesTheDownloadLineAndIgnoresAnythingOdd) {
  // Accepted forms include spaces around the key and "=", a trailing CR, a trailing slash dropped,
  // an absolute path, and escaped quotes. Rejected forms include a comment, an unquoted value, a
  // relative path, $HOMEX (the prefix must end at a slash), "..", text after the closing quote, a
  // missing closing quote and the wrong key. A line of invalid bytes does not stop a later valid
  // line.
  const std::vector<Case> cases = {
      {"XDG_DOWNLOAD_DIR=\"$HOME/T\xc3\xa9l\xc3\xa9" "chargements\"\n", H / "T\xc3\xa9l\xc3\xa9" "chargements"},
      {"  XDG_DOWNLOAD_DIR = \"$HOME/Downloads/\"  \r\n", H / "Downloads"},
      {"XDG_DOWNLOAD_DIR=\"/data/dl\"", fs::path("/data/dl")},
      {"XDG_DOWNLOAD_DIR=\"$HOME/My \\\"Files\\\"\"", H / "My \"Files\""},
      {"# XDG_DOWNLOAD_DIR=\"$HOME/x\"", std::nullopt},
      {"XDG_DOWNLOAD_DIR=$HOME/unquoted", std::nullopt},
      {"XDG_DOWNLOAD_DIR=\"relative/x\"", std::nullopt},
      {"XDG_DOWNLOAD_DIR=\"$HOMEX/x\"", std::nullopt},
      {"XDG_DOWNLOAD_DIR=\"$HOME/../bob\"", std::nullopt},
      {"XDG_DOWNLOAD_DIR=\"$HOME/x\" trailing", std::nullopt},
      {"XDG_DOWNLOAD_DIR=\"$HOME/unterminated", std::nullopt},
      {"XDG_DOWNLOADS_DIR=\"$HOME/x\"", std::nullopt},
      {"\xff\xfe=\"\"\nXDG_DOWNLOAD_DIR=\"$HOME/D\"", H / "D"},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_user_dirs(c.text, H).download, c.download) << c.text;
}

TEST(UserDirs, DefaultsAndTheFormRulesMayTrust) {
  // user_dir returns the parsed path, or the default under home when the key is missing.
  // user_dir_in_home also falls back to the default for .hidden/m, for home itself and for a
  // folder outside home.
  UserDirs d = parse_user_dirs(
      "XDG_VIDEOS_DIR=\"$HOME/Vid\xc3\xa9os\"\nXDG_MUSIC_DIR=\"$HOME/.hidden/m\"\nXDG_DESKTOP_DIR=\"$HOME/\"\n"
      "XDG_PICTURES_DIR=\"/srv/pics\"\n",
      H);
  EXPECT_EQ(user_dir(d, UserDir::Download, H), H / "Downloads");
  EXPECT_EQ(user_dir(d, UserDir::Videos, H), H / "Vid\xc3\xa9os");
  EXPECT_EQ(user_dir_in_home(d, UserDir::Videos, H), H / "Vid\xc3\xa9os");
  EXPECT_EQ(user_dir(d, UserDir::Music, H), H / ".hidden/m");
  EXPECT_EQ(user_dir_in_home(d, UserDir::Music, H), H / "Music");
  EXPECT_EQ(user_dir_in_home(d, UserDir::Desktop, H), H / "Desktop");
  EXPECT_EQ(user_dir(d, UserDir::Pictures, H), fs::path("/srv/pics"));
  EXPECT_EQ(user_dir_in_home(d, UserDir::Pictures, H), H / "Pictures");
}

// The file is read only when it is a small regular file directly at .config/user-dirs.dirs under
// the given home.
TEST(UserDirs, TheFileIsReadOnlyWhenItIsASmallRegularFile) {
  const fs::path h = test_home();
  write_text(h / "elsewhere", "XDG_DOWNLOAD_DIR=\"$HOME/Linked\"\n");
  fs::create_directories(h / ".config");
  // A symlink there is not followed, even though its target holds a valid line.
  fs::create_symlink(h / "elsewhere", h / ".config/user-dirs.dirs");
  EXPECT_FALSE(read_user_dirs(h).download);
  fs::remove(h / ".config/user-dirs.dirs");
  ASSERT_EQ(::mkfifo((h / ".config/user-dirs.dirs").c_str(), 0600), 0);
  EXPECT_FALSE(read_user_dirs(h).download);  // a pipe with no writer: no wait
  fs::remove(h / ".config/user-dirs.dirs");
  // A file of about 70 KiB is refused whole, so its valid last line is never used.
  write_text(h / ".config/user-dirs.dirs", std::string(70 * 1024, '#') + "\nXDG_DOWNLOAD_DIR=\"$HOME/Big\"\n");
  EXPECT_FALSE(read_user_dirs(h).download);
  write_text(h / ".config/user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Real\"\n");
  // The small regular file is read, and $HOME becomes the given home.
  EXPECT_EQ(read_user_dirs(h).download, h / "Real");
}

}  // namespace
}  // namespace vornix

/*
 * Tests parse_library_folders, which reads Steam's libraryfolders.vdf key-value text into library
 * paths, and linux_steam_libraries, which turns the install folders and the listed libraries under
 * a home into canonical steamapps folders. The parser takes a "path" only where it sits directly
 * under a numbered entry of a top-level libraryfolders object, or a numbered key's string value in
 * the older form. Absolute paths without ".." are kept, in file order and without duplicates.
 * Nesting depth and the number of libraries are both bounded.
 */
#include "platform/steam_library_folders.hpp"

#include <gtest/gtest.h>

#include "platform/steam_places.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;
using Folders = std::vector<std::string>;

// Each case pairs vdf text with the folders expected, and its description is printed when a case
// fails.
TEST(SteamLibraryFolders, PathsOfTheListInBothForms) {
  struct C {
    const char* what;
    std::string text;
    Folders want;
  };
  // The cases show that the top-level name matches in either letter case, that escaped backslashes
  // and quotes are decoded, that "games" and "/x/../etc" are dropped, and that the second "/a" is
  // removed as a duplicate.
  const std::vector<C> cases = {
      {"current form, apps and other keys ignored",
       "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/ada/.local/share/Steam\"\n\t\t\"label\"\t\t\"\"\n"
       "\t\t\"apps\"\n\t\t{\n\t\t\t\"570\"\t\t\"123\"\n\t\t\t\"path\"\t\"/nested/too/deep\"\n\t\t}\n\t}\n"
       "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/mnt/games/Steam Library\"\n\t}\n}\n",
       {"/home/ada/.local/share/Steam", "/mnt/games/Steam Library"}},
      {"older form: numbered keys, escapes, other keys ignored",
       "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\"1591563212\"\n\t\"1\"\t\"/media/ada/Disk\"\n"
       "\t\"2\"\t\"/media/a\\\\b \\\"q\\\"\"\n}\n",
       {"/media/ada/Disk", "/media/a\\b \"q\""}},
      {"relative, '..' and duplicates dropped; comments skipped",
       "// written by Steam\n\"libraryfolders\" { \"0\" { \"path\" \"games\" } \"1\" { \"path\" \"/x/../etc\" }\n"
       "\"2\" { \"path\" \"/a\" } \"3\" { \"path\" \"/a\" } }",
       {"/a"}},
      {"another top-level object names nothing", "\"config\" { \"0\" { \"path\" \"/a\" } \"1\" \"/b\" }", {}},
      {"unbalanced braces end the list", "\"libraryfolders\" { \"0\" { \"path\" \"/a\" } } } \"libraryfolders\" { \"0\" { \"path\" \"/b\" } }", {"/a"}},
      {"unterminated string", "\"libraryfolders\" { \"0\" { \"path\" \"/a", {"/a"}},
      {"empty", "", {}},
  };
  // In the unbalanced case, the extra closing brace ends parsing, so the later libraryfolders
  // object is never read. An unterminated final string still yields the path read so far.
  for (const C& c : cases) EXPECT_EQ(parse_library_folders(c.text), c.want) << c.what;
}

// 100000 nested objects follow the first entry; only "/first" may come back, so the parser must
// give up past its depth limit without reaching "/never".
TEST(SteamLibraryFolders, DepthAndCountAreBounded) {
  std::string deep = "\"libraryfolders\" { \"0\" { \"path\" \"/first\" } ";
  for (int i = 0; i < 100000; ++i) deep += "\"k\" { ";
  deep += "\"1\" { \"path\" \"/never\" }";
  EXPECT_EQ(parse_library_folders(deep), Folders{"/first"});

  std::string many = "\"libraryfolders\" {";
  // Ten entries more than kMaxSteamLibraries: the list is cut at the limit, keeping file order, so
  // entry 0 comes first.
  for (std::size_t i = 0; i < kMaxSteamLibraries + 10; ++i)
    many += "\"" + std::to_string(i) + "\" { \"path\" \"/lib" + std::to_string(i) + "\" }";
  many += "}";
  const Folders got = parse_library_folders(many);
  ASSERT_EQ(got.size(), kMaxSteamLibraries);
  EXPECT_EQ(got.front(), "/lib0");
}

// The native folder is also reached through the .steam/steam link and listed in the vdf, but it
// appears once, under its canonical path. The .var/app install is found as well. The hijack
// library's steamapps is a symlink into Documents and is left out, and /nowhere does not exist.
TEST(SteamPlaces, EachLibraryOnceCanonicalAndNeverThroughALinkedSteamapps) {
  const fs::path h = test_home();
  const fs::path native = h / ".local/share/Steam";
  fs::create_directories(native / "steamapps");
  fs::create_directories(h / ".steam");
  fs::create_symlink(native, h / ".steam/steam");  // the link farm points at the native folder
  fs::create_directories(h / ".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps");
  const fs::path second = scratch_dir("disk") / "SteamLibrary";
  fs::create_directories(second / "steamapps");
  fs::create_directories(h / "Documents");
  const fs::path hijack = scratch_dir("hijack") / "Lib";
  fs::create_directories(hijack);
  fs::create_symlink(h / "Documents", hijack / "steamapps");
  write_text(native / "steamapps/libraryfolders.vdf",
             "\"libraryfolders\" { \"0\" { \"path\" \"" + (h / ".steam/steam").string() + "\" }\n\"1\" { \"path\" \"" +
                 second.string() + "\" }\n\"2\" { \"path\" \"" + hijack.string() + "\" }\n\"3\" { \"path\" \"/nowhere\" } }");

  // The expected order is the native install, then the .var/app install, then the second disk from
  // the vdf.
  const std::vector<fs::path> want = {fs::canonical(native / "steamapps"),
                                      fs::canonical(h / ".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps"),
                                      fs::canonical(second / "steamapps")};
  EXPECT_EQ(linux_steam_libraries(h), want);
}

}  // namespace
}  // namespace vornix

/*
 * Checks the Flatpak key-file helpers: parse_flatpak_key_file reads groups and keys,
 * split_key_list splits semicolon lists, groups_with_prefix lists matching groups, and
 * without_list_items drops chosen items from one key. The caps on lines and list items are checked
 * too.
 */
#include "platform/flatpak_key_file.hpp"

#include <gtest/gtest.h>

namespace vornix {
namespace {

TEST(FlatpakKeyFile, GroupsKeysAndListsAreReadAndOddLinesSkipped) {
  const auto f = parse_flatpak_key_file(
      "# comment\nloose=1\n[Application]\nname=org.example.App\nruntime=org.gnome.Platform/x86_64/44\n"
      "runtime=second/ignored\n\n[Context]\nfilesystems=home;;xdg-download:ro;\nbroken line\n"
      "[Extension org.example.App.Plugin]\ndirectory=p\n[Extension org.example.App.Locale]\n"
      "directory=l\n[Extension org.example.App.Plugin]\nx=y\n");
  // A key before any group is not kept, of the two runtime keys the first wins, and empty list
  // items are skipped.
  EXPECT_EQ(f.get("", "loose"), nullptr);
  ASSERT_NE(f.get("Application", "runtime"), nullptr);
  EXPECT_EQ(*f.get("Application", "runtime"), "org.gnome.Platform/x86_64/44");
  EXPECT_EQ(split_key_list(*f.get("Context", "filesystems")), (std::vector<std::string>{"home", "xdg-download:ro"}));
  // A repeated group name is listed once, in the place where it first appears.
  EXPECT_EQ(f.groups_with_prefix("Extension "),
            (std::vector<std::string>{"Extension org.example.App.Plugin", "Extension org.example.App.Locale"}));
}

TEST(FlatpakKeyFile, TakingItemsOutOfAListKeepsEveryOtherLine) {
  // The predicate names the items to remove; the unary + turns the captureless lambda into a plain
  // function pointer.
  auto no_home = [](std::string_view item) { return item == "home" || item == "!home" || item == "home:ro"; };
  struct Case {
    std::string text;
    std::optional<std::string> expected;
  };
  // Nothing comes back when the group or key is missing, when the text is empty, or when it runs
  // past kFlatpakKeyFileMaxLines. A key left with no items loses its whole line, and the same key
  // in another group is left untouched.
  const std::vector<Case> cases = {
      {"[Context]\nfilesystems=home;xdg-music;\nsockets=x11;\n", "[Context]\nfilesystems=xdg-music;\nsockets=x11;\n"},
      {"[Context]\nfilesystems=!home;home:ro;\n[Other]\nfilesystems=home;", "[Context]\n[Other]\nfilesystems=home;"},
      {"[Other]\nfilesystems=home;\n", std::nullopt},
      {"[Context]\nsockets=x11;\n", std::nullopt},
      {"", std::nullopt},
      {"[Context]\nfilesystems=home;\n" + std::string(kFlatpakKeyFileMaxLines, '\n'), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(without_list_items(c.text, "Context", "filesystems", +no_home), c.expected) << c.text;
}

TEST(FlatpakKeyFile, ListsAndLinesStopAtTheirCaps) {
  std::string many = "[Context]\nfilesystems=";
  for (int i = 0; i < 2000; ++i) many += "~/d" + std::to_string(i) + ";";
  const auto f = parse_flatpak_key_file(many);
  // The 2000 items are cut down to kFlatpakListMaxItems.
  EXPECT_EQ(split_key_list(*f.get("Context", "filesystems")).size(), kFlatpakListMaxItems);
  std::string lines(kFlatpakKeyFileMaxLines, '\n');
  // Lines past kFlatpakKeyFileMaxLines are not parsed, so the group after them is never seen.
  EXPECT_EQ(parse_flatpak_key_file(lines + "[Context]\nsockets=x11;\n").get("Context", "sockets"), nullptr);
}

}  // namespace
}  // namespace vornix

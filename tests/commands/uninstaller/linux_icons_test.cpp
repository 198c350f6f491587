/*
 * Exercises icon lookup for Linux desktop entries against a scratch root holding a hicolor theme,
 * two user themes that inherit from each other, a pixmaps folder and a Flatpak export tree. The
 * ThemedDesktop fixture builds that tree in SetUp and makes desktop entries through app(). Its
 * destructor deletes the icon cache file each of those entries can produce. The tests start with
 * theme-index parsing and size distances, then name lookup through themes and pixmaps, and the
 * user's theme from GTK settings. They end with entries rendered to 64-pixel PNG URLs and the same
 * answers reached through the command table.
 */
#include "commands/uninstaller/linux_icons.hpp"

#include <gtest/gtest.h>

#include "commands/uninstaller/icon_theme.hpp"
#include "commands/uninstaller/icons.hpp"
#include "platform/temp_dir.hpp"
#include "shell/command_table.hpp"
#include "support/png_pixels.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;
namespace fs = std::filesystem;

// Four directories of three kinds: the threshold 16, the fixed 48 and 256, and a scalable one
// spanning 8 to 512. One requested size can therefore be near, far from or inside each.
constexpr const char* kHicolorIndex =
    "[Icon Theme]\nName=Hicolor\nDirectories=16x16/apps,48x48/apps,256x256/apps,scalable/apps\n\n"
    "[16x16/apps]\nSize=16\nType=Threshold\n\n[48x48/apps]\nSize=48\nType=Fixed\n\n"
    "[256x256/apps]\nSize=256\nType=Fixed\n\n[scalable/apps]\nSize=128\nMinSize=8\nMaxSize=512\nType=Scalable\n";

// A 16 by 16 SVG covered by one red rect; the rendering test reads its first pixel.
constexpr const char* kSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">"
    "<rect width=\"16\" height=\"16\" fill=\"#ff0000\"/></svg>";

// A mid-grey square of the given edge.
std::string png_bytes(std::uint32_t edge) { return png_of(edge, edge, {0x80, 0x80, 0x80, 0x80}); }

// Each test gets a fresh home and root, and dirs derives every search location (icon bases,
// pixmaps, GTK settings, application folders) from those two.
struct ThemedDesktop : ::testing::Test {
  fs::path home = test_home();
  fs::path root = scratch_dir("root");
  ApplicationDirs dirs = linux_application_dirs(home, root);
  // Icon cache files in the system temp dir, removed by the destructor so that runs do not share
  // them.
  std::vector<fs::path> made;

  // Writes a minimal application entry under the root's system applications folder. icon_line is
  // appended as given, so a case can leave out the Icon key entirely.
  fs::path app(const std::string& id, const std::string& icon_line) {
    const fs::path p = root / "usr/share/applications" / (id + ".desktop");
    write_text(p, "[Desktop Entry]\nType=Application\nName=" + id + "\nExec=" + id + "\n" + icon_line);
    // The cache file name is derived from the entry's path, so it is known before any icon is
    // drawn.
    made.push_back(system_temp_dir() / icon_file_name(p.string()));
    return p;
  }
  // The theme named Adwaita in the lookups below is never written, so those lookups fall through
  // to hicolor.
  void SetUp() override {
    const fs::path icons = root / "usr/share/icons";
    write_text(icons / "hicolor/index.theme", kHicolorIndex);
    write_text(icons / "hicolor/48x48/apps/sized.png", png_bytes(48));
    write_text(icons / "hicolor/256x256/apps/sized.png", png_bytes(256));
    write_text(icons / "hicolor/scalable/apps/vector.svg", kSvg);
    // Mine and Parent inherit from each other, so the theme chain forms a cycle that the lookup
    // must stop on.
    write_text(icons / "Mine/index.theme", "[Icon Theme]\nInherits=Parent\nDirectories=64/apps\n[64/apps]\nSize=64\n");
    write_text(icons / "Parent/index.theme", "[Icon Theme]\nInherits=Mine\nDirectories=apps\n[apps]\nSize=32\nType=Scalable\nMaxSize=256\n");
    write_text(icons / "Parent/apps/themed.png", png_bytes(32));
    // themed exists both in Parent and in hicolor, so which copy comes back shows the order in
    // which themes are searched.
    write_text(icons / "hicolor/48x48/apps/themed.png", png_bytes(48));
    write_text(root / "usr/share/pixmaps/old.png", png_bytes(32));
    // A second icon base under the user's Flatpak exports, which is reached only because the
    // lookup walks every entry of dirs.icon_bases.
    write_text(home / ".local/share/flatpak/exports/share/icons/hicolor/index.theme", kHicolorIndex);
    write_text(home / ".local/share/flatpak/exports/share/icons/hicolor/scalable/apps/org.example.Maps.svg", kSvg);
  }
  ~ThemedDesktop() override {
    for (const auto& p : made) fs::remove(p);
  }
};

TEST_F(ThemedDesktop, IconNamesFoundThroughThemesThenPixmaps) {
  const fs::path icons = root / "usr/share/icons";
  IconLookup lookup{dirs.icon_bases, dirs.pixmaps, "Adwaita"};
  // At size 64 the 48 folder is 16 away and the 256 folder is 192 away, so 48 wins. At 200 the
  // distances are 152 and 56, so 256 wins.
  EXPECT_EQ(find_theme_icon(lookup, "sized", 64), icons / "hicolor/48x48/apps/sized.png");
  EXPECT_EQ(find_theme_icon(lookup, "sized", 200), icons / "hicolor/256x256/apps/sized.png");
  EXPECT_EQ(find_theme_icon(lookup, "vector", 64), icons / "hicolor/scalable/apps/vector.svg");
  // A name that carries an extension is found in no theme and resolves to the pixmaps file of
  // exactly that name.
  EXPECT_EQ(find_theme_icon(lookup, "old.png", 64), root / "usr/share/pixmaps/old.png");
  EXPECT_EQ(find_theme_icon(lookup, "themed", 64), icons / "hicolor/48x48/apps/themed.png");
  EXPECT_EQ(find_theme_icon(lookup, "org.example.Maps", 64),
            home / ".local/share/flatpak/exports/share/icons/hicolor/scalable/apps/org.example.Maps.svg");
  // The user's theme and what it inherits come before hicolor; a loop of themes ends.
  lookup.theme = "Mine";
  // With Mine as the theme, the search runs Mine, then Parent, whose scalable folder holds themed,
  // before it reaches hicolor.
  EXPECT_EQ(find_theme_icon(lookup, "themed", 64), icons / "Parent/apps/themed.png");
  // An empty name, a name with a slash or a parent step, and an unknown name all yield nothing,
  // although the second would otherwise reach a real file.
  for (const char* bad : {"", "../hicolor/48x48/apps/sized", "a/b", "absent"})
    EXPECT_FALSE(find_theme_icon(lookup, bad, 64)) << bad;
}

// With no settings file the theme is Adwaita. Only the key inside the Settings section counts, and
// spaces around the equals sign are trimmed. A value containing a path step is rejected, which
// falls back to Adwaita.
TEST_F(ThemedDesktop, TheUsersThemeComesFromGtkSettings) {
  EXPECT_EQ(user_icon_theme(dirs.gtk_settings), "Adwaita");
  write_text(dirs.gtk_settings, "[Settings]\ngtk-theme-name=X\ngtk-icon-theme-name = Mine\n");
  EXPECT_EQ(user_icon_theme(dirs.gtk_settings), "Mine");
  write_text(dirs.gtk_settings, "[Other]\ngtk-icon-theme-name=Mine\n[Settings]\ngtk-icon-theme-name=../x\n");
  EXPECT_EQ(user_icon_theme(dirs.gtk_settings), "Adwaita");
}

// Every drawn icon comes back as a data URL of a 64 by 64 PNG, whatever its source size or format.
// Entries with no icon, with an unknown name or with an SVG that cannot be drawn yield nothing.
TEST_F(ThemedDesktop, EntriesIconsArriveAs64PixelPngs) {
  const fs::path absolute = root / "opt/app/icon.png";
  write_text(absolute, png_bytes(128));
  const struct {
    std::string id, icon_line;
    bool drawn;
  } cases[] = {
      {"png-themed", "Icon=sized\n", true},
      {"svg-only", "Icon=vector\n", true},
      {"absolute", "Icon=" + absolute.string() + "\n", true},
      {"no-icon", "", false},
      {"unknown", "Icon=nowhere\n", false},
      {"broken-svg", "Icon=" + (root / "opt/broken.svg").string() + "\n", false},
  };
  // Written after the table is built but before the loop reads it; the rect is cut short, so this
  // SVG cannot be drawn.
  write_text(root / "opt/broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect");
  for (const auto& c : cases) {
    const auto url = linux_app_icon(dirs, app(c.id, c.icon_line).string());
    ASSERT_EQ(url.has_value(), c.drawn) << c.id;
    if (!url) continue;
    const Pixels s = pixels_of_png_url(*url);
    EXPECT_EQ(s.w, 64u) << c.id;
    EXPECT_EQ(s.h, 64u) << c.id;
  }
  // The SVG is drawn, not guessed: its red square fills the corner.
  const Pixels svg = pixels_of_png_url(*linux_app_icon(dirs, app("svg-only", "Icon=vector\n").string()));
  // The first four bytes are the top-left pixel in RGBA order, so opaque red there shows the
  // vector was rasterised.
  ASSERT_GE(svg.rgba.size(), 4u);
  EXPECT_EQ((std::array<std::uint8_t, 4>{svg.rgba[0], svg.rgba[1], svg.rgba[2], svg.rgba[3]}),
            (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
  // A path to a PNG rather than to a desktop entry gives no icon.
  EXPECT_FALSE(linux_app_icon(dirs, (root / "opt/app/icon.png").string()));
}

// The id resolves to the Flatpak-exported entry, whose icon lives in the Flatpak hicolor tree; an
// id with no entry gives nothing.
TEST_F(ThemedDesktop, IconsByApplicationId) {
  write_text(home / ".local/share/flatpak/exports/share/applications/org.example.Maps.desktop",
             "[Desktop Entry]\nType=Application\nName=Maps\nIcon=org.example.Maps\nX-Flatpak=org.example.Maps\n");
  made.push_back(system_temp_dir() /
                 icon_file_name((home / ".local/share/flatpak/exports/share/applications/org.example.Maps.desktop").string()));
  EXPECT_TRUE(linux_app_icon_for_id(dirs, "org.example.Maps"));
  EXPECT_FALSE(linux_app_icon_for_id(dirs, "org.example.Absent"));
}

// Each handler answers ok even when there is no icon, and its value is a string only when an image
// was made. The client may be a desktop id with or without its suffix, or a path when isPath is
// true.
TEST_F(ThemedDesktop, TheLinuxProfilesCommandsAnswerForDesktopIdsAndEntries) {
  const fs::path editor = app("svg-only", "Icon=vector\n");
  AppHandle linux_app;
  linux_app.platform = Platform::Linux;
  linux_app.system_root = root;
  const struct {
    std::string command;
    Json args;
    bool image;
  } cases[] = {
      {"get_app_icon", Json{{"appPath", editor.string()}}, true},
      {"get_app_icon_for_client", Json{{"client", "svg-only"}, {"isPath", false}}, true},
      {"get_app_icon_for_client", Json{{"client", "svg-only.desktop"}, {"isPath", false}}, true},
      {"get_app_icon_for_client", Json{{"client", editor.string()}, {"isPath", true}}, true},
      {"get_app_icon_for_client", Json{{"client", "com.example.unknown"}, {"isPath", false}}, false},
  };
  for (const auto& c : cases) {
    const auto out = invoke_and_wait(linux_app, c.command, c.args);
    ASSERT_TRUE(out && out->ok) << c.args.dump();
    EXPECT_EQ(out->value.is_string(), c.image) << c.args.dump();
  }
  // Only the one entry made through app() exists in this root, so the listing has exactly one
  // element, of kind local.
  const auto listed = invoke_and_wait(linux_app, "list_applications", Json{{"locale", "fr"}});
  ASSERT_TRUE(listed && listed->ok);
  ASSERT_EQ(listed->value.size(), 1u);
  EXPECT_EQ(listed->value[0]["bundleId"], "svg-only");
  EXPECT_EQ(listed->value[0]["kind"], "local");
  EXPECT_EQ(listed->value[0]["desktopFile"], editor.string());
}

// Sections not named in Directories are ignored, including one whose name steps upward, so only
// the four listed folders remain, in their listed order.
TEST(IconThemeIndex, DirectoriesListedAndMeasured) {
  const auto theme = parse_index_theme(std::string(kHicolorIndex) + "[unlisted]\nSize=32\n[../escape]\nSize=32\n");
  ASSERT_TRUE(theme);
  ASSERT_EQ(theme->dirs.size(), 4u);
  // A threshold folder of size 16 covers 14 to 18, so 64 lies 46 above its top.
  EXPECT_EQ(icon_size_distance(theme->dirs[0], 64), 64 - 18);  // 16 with the threshold of 2
  EXPECT_EQ(icon_size_distance(theme->dirs[1], 64), 16);
  EXPECT_EQ(icon_size_distance(theme->dirs[3], 64), 0);
  // Without an Icon Theme section there is no theme at all.
  EXPECT_FALSE(parse_index_theme("[Other]\nDirectories=a\n"));
  // Directory a has a negative size, and b has a non-numeric size and a zero scale. Both are
  // dropped, yet the theme still parses with no directories left.
  const auto odd = parse_index_theme("[Icon Theme]\nDirectories=a,b\n[a]\nSize=-3\n[b]\nSize=x\nScale=0\n");
  ASSERT_TRUE(odd);
  EXPECT_TRUE(odd->dirs.empty());
}

}  // namespace
}  // namespace vornix

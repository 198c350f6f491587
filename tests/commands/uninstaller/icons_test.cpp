/*
 * Tests how icons are found and rendered for application bundles: find_icon_file picking a file
 * under Contents/Resources, extract_icon_via turning an .icns family into a 64-pixel PNG data URL,
 * and the get_app_icon commands. Icon families are built either byte by byte with icns_of or
 * through libicns with classic_icns. IconRoutes let each test choose how the interface thread
 * behaves: it renders an answer, refuses the post, or stays silent past a 50 ms wait, in which
 * case the icon file is decoded instead. TempIcons removes the icon files that extraction leaves
 * in the system temporary folder.
 */
#include "commands/uninstaller/icons.hpp"

#include <gtest/gtest.h>
// libicns declares its functions without C linkage guards.
extern "C" {
#include <icns.h>
}

#include <cstring>
#include <thread>

#include "commands/uninstaller/bundle_fixture.hpp"
#include "commands/uninstaller/data_url.hpp"
#include "platform/icon_convert.hpp"
#include "platform/temp_dir.hpp"
#include "shell/command_table.hpp"
#include "support/png_pixels.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;
namespace fs = std::filesystem;

// Most significant byte first, the order .icns lengths use; 264 (0x108) gives the bytes 00 00 01
// 08.
std::string be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// An .icns family made of raw members (type, payload).
std::string icns_of(const std::vector<std::pair<std::string, std::string>>& members) {
  std::string body;
  // A member's length counts its 4-byte type and 4-byte length as well as the payload, hence +8,
  // so a 100-byte PNG member is 108 bytes. The header length likewise covers its own 8 bytes plus
  // every member.
  for (const auto& [type, data] : members) body += type + be32(static_cast<std::uint32_t>(data.size() + 8)) + data;
  return "icns" + be32(static_cast<std::uint32_t>(body.size() + 8)) + body;
}

// A classic 32 × 32 family (24-bit "il32" with its "l8mk" mask), written by libicns itself.
std::string classic_icns(std::array<std::uint8_t, 4> colour) {
  icns_image_t img;
  std::memset(&img, 0, sizeof img);
  icns_init_image_for_type(ICNS_32x32_32BIT_DATA, &img);
  // Every 4-byte pixel gets the same RGBA value, so any pixel sampled from the rendered icon
  // should show that colour.
  for (std::size_t i = 0; i < img.imageDataSize; i += 4) std::memcpy(img.imageData + i, colour.data(), 4);
  icns_family_t* family = nullptr;
  icns_create_family(&family);
  icns_element_t* el = nullptr;
  icns_new_element_from_image(&img, ICNS_32x32_32BIT_DATA, &el);
  icns_set_element_in_family(&family, el);
  std::free(el);
  icns_image_t alpha;
  std::memset(&alpha, 0, sizeof alpha);
  icns_init_image_for_type(ICNS_32x32_8BIT_MASK, &alpha);
  // The mask carries the alpha channel, so every mask byte is the colour's fourth component.
  std::memset(alpha.imageData, colour[3], alpha.imageDataSize);
  icns_element_t* mask = nullptr;
  icns_new_element_from_mask(&alpha, ICNS_32x32_8BIT_MASK, &mask);
  icns_free_image(&alpha);
  icns_set_element_in_family(&family, mask);
  std::free(mask);
  icns_size_t size = 0;
  icns_byte_t* data = nullptr;
  icns_export_family_data(family, &size, &data);
  std::string out(reinterpret_cast<char*>(data), static_cast<std::size_t>(size));
  std::free(data);
  std::free(family);
  icns_free_image(&img);
  return out;
}

// Routes whose interface thread never answers, with a short wait.
IconRoutes silent_routes() {
  IconRoutes r;
  // post claims success but never runs the task, so render is never reached and extract_icon_via
  // gives up after the 50 ms wait and decodes the icon file.
  r.post = [](std::function<void()>) { return true; };
  r.render = [](const fs::path&, int) -> std::optional<std::string> { return "never"; };
  r.wait = std::chrono::milliseconds(50);
  return r;
}

// bundle_path records the temporary icon path for each bundle it is given, so the destructor
// deletes those files even when an assertion ends the test early.
struct TempIcons : ::testing::Test {
  std::vector<fs::path> made;
  std::string bundle_path(const fs::path& b) {
    made.push_back(system_temp_dir() / icon_file_name(b.string()));
    return b.string();
  }
  ~TempIcons() override {
    for (const auto& p : made) fs::remove(p);
  }
};

TEST(IconFile, CandidatesFromThePlistThenTheFirstIcnsInOrder) {
  const auto dir = scratch_dir("apps");
  struct C {
    std::string icon_key;  // "-" for no key
    std::vector<std::string> resources;
    std::string expected;  // "" for none
  };
  // Each case gives the CFBundleIconFile value, the files made under Resources and the expected
  // pick. The key is tried with .icns appended, then as written. Otherwise the first .icns file in
  // sorted order wins, whatever the case of its extension. Absolute and .. keys never lead outside
  // Resources.
  const std::vector<C> cases = {
      {"AppIcon", {"AppIcon.icns", "AppIcon", "Other.icns"}, "AppIcon.icns"},
      {"AppIcon", {"AppIcon", "Other.icns"}, "AppIcon"},              // candidate B, as written
      {"Art.png", {"Art.png", "B.icns"}, "Art.png"},
      {"Missing", {"b.icns", "A.ICNS", "c.Icns"}, "A.ICNS"},          // sorted, any case
      {"", {"z.icns"}, "z.icns"},                                      // empty name: listing
      {"-", {"Y.icns", "X.icns", "notes.txt"}, "X.icns"},
      {"-", {"icon.png", "x.icnss"}, ""},
      {"/etc/hostname", {"Safe.icns"}, "Safe.icns"},                   // never outside Resources
      {"../Info.plist", {"Safe.icns"}, "Safe.icns"},
  };
  int n = 0;
  for (const auto& c : cases) {
    BundleSpec spec;
    if (c.icon_key != "-") spec.plist = {{"CFBundleIconFile", c.icon_key}};
    for (const auto& r : c.resources) spec.files["Resources/" + r] = "x";
    // Each case gets its own bundle (B0.app, B1.app, ...), so resources from one case cannot
    // affect another.
    const auto bundle = make_bundle(dir, "B" + std::to_string(n++) + ".app", spec);
    const auto found = find_icon_file(bundle);
    if (c.expected.empty()) {
      EXPECT_FALSE(found) << c.icon_key;
    } else {
      ASSERT_TRUE(found) << c.icon_key;
      EXPECT_EQ(*found, bundle / "Contents/Resources" / c.expected) << c.icon_key;
    }
  }
  // A bundle that was never created has no Resources folder and gives no candidate.
  EXPECT_FALSE(find_icon_file(dir / "Nothing.app"));
}

TEST_F(TempIcons, IcnsFamiliesRenderAs64PixelPngs) {
  const auto dir = scratch_dir("apps");
  const std::array<std::uint8_t, 4> red{200, 10, 20, 255}, blue{10, 20, 220, 255};
  struct C {
    std::string name, icns;
    std::array<std::uint8_t, 4> colour;
  };
  // Both.app expects red, so the 64-pixel ic12 member is preferred over the larger 1024-pixel ic10
  // one. Classic is scaled up from 32 pixels and Modern down from 128.
  const std::vector<C> cases = {
      {"Classic.app", classic_icns(red), red},                                     // il32 + l8mk, scaled up
      {"Modern.app", icns_of({{"ic07", png_of(128, 128, blue)}}), blue},          // PNG member
      {"Both.app", icns_of({{"ic12", png_of(64, 64, red)}, {"ic10", png_of(1024, 1024, blue)}}), red},
  };
  for (const auto& c : cases) {
    BundleSpec spec;
    spec.plist = {{"CFBundleIconFile", "AppIcon"}};
    spec.files["Resources/AppIcon.icns"] = c.icns;
    const auto bundle = make_bundle(dir, c.name, spec);
    const auto url = extract_icon_via(silent_routes(), bundle_path(bundle));
    ASSERT_TRUE(url) << c.name;
    const Pixels p = pixels_of_png_url(*url);
    EXPECT_EQ(p.w, 64u);
    EXPECT_EQ(p.h, 64u);
    // Byte offset of the pixel at row 32, column 32, with rows of 64 four-byte pixels: (32 × 64 +
    // 32) × 4 = 8320.
    const std::size_t mid = (32 * 64 + 32) * 4;
    ASSERT_GT(p.rgba.size(), mid + 3);
    // A tolerance of 2 per channel allows for rounding during scaling.
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(p.rgba[mid + k], c.colour[k], 2) << c.name << " channel " << k;
    // The file stays in the temporary folder under the bundle's name.
    EXPECT_TRUE(fs::exists(system_temp_dir() / icon_file_name(bundle.string())));
  }
}

TEST_F(TempIcons, BadIconFilesGiveNothing) {
  const auto dir = scratch_dir("apps");
  // Each file must give no URL rather than a partial image: plain text, a family cut to 60 bytes
  // inside its PNG member, an empty file, and a member whose PNG data is unreadable.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Garbage.app", "not an icon at all"},
      {"Truncated.app", icns_of({{"ic07", png_of(128, 128, {1, 2, 3, 255})}}).substr(0, 60)},
      {"Empty.app", ""},
      {"BadMember.app", icns_of({{"ic08", "\x89PNG\r\n\x1a\nbroken-png-data-here"}})},
  };
  for (const auto& [name, bytes] : cases) {
    // No plist is written, so AppIcon.icns can only be found by listing Resources.
    BundleSpec spec;
    spec.files["Resources/AppIcon.icns"] = bytes;
    const auto bundle = make_bundle(dir, name, spec);
    EXPECT_FALSE(extract_icon_via(silent_routes(), bundle_path(bundle))) << name;
  }
}

TEST_F(TempIcons, WorkspaceAnswerFirstThenTheIconFile) {
  const auto dir = scratch_dir("apps");
  BundleSpec spec;
  spec.files["Resources/AppIcon.icns"] = icns_of({{"ic07", png_of(128, 128, {9, 9, 9, 255})}});
  const auto bundle = make_bundle(dir, "App.app", spec);
  const std::string path = bundle_path(bundle);
  const std::string rendered = png_of(64, 64, {1, 2, 3, 255});

  // The interface thread answers: its PNG is used.
  std::vector<std::thread> ui;
  IconRoutes answering;
  // Each posted task runs on a new thread standing in for the interface thread. These threads are
  // joined after the call and before asked is checked.
  answering.post = [&ui](std::function<void()> task) {
    ui.emplace_back(std::move(task));
    return true;
  };
  fs::path asked;
  // Records the path it was asked for and checks the requested edge. The bundle folder itself is
  // passed, not its icon file.
  answering.render = [&](const fs::path& p, int edge) -> std::optional<std::string> {
    asked = p;
    EXPECT_EQ(edge, 64);
    return rendered;
  };
  // The interface answer goes into the data URL unchanged, only base64-encoded.
  EXPECT_EQ(extract_icon_via(answering, path), "data:image/png;base64," + base64_encode(rendered));
  for (auto& t : ui) t.join();
  EXPECT_EQ(asked, bundle);

  // Answers of 8 bytes or less, a failed post and a silent interface thread all fall back.
  IconRoutes tiny = answering;
  tiny.render = [](const fs::path&, int) -> std::optional<std::string> { return std::string("\x89PNG\r\n\x1a\n"); };
  IconRoutes refused = answering;
  refused.post = [](std::function<void()>) { return false; };
  // Each route falls back to decoding AppIcon.icns, whose pixels are all 9, so the first byte is 9
  // rather than the 1 of the rendered PNG.
  for (const IconRoutes& r : {tiny, refused, silent_routes()}) {
    const auto url = extract_icon_via(r, path);
    ASSERT_TRUE(url);
    EXPECT_EQ(pixels_of_png_url(*url).rgba[0], 9);
  }
  // The tiny routes post tasks too, which adds threads after the first join loop; joinable skips
  // the ones already joined.
  for (auto& t : ui)
    if (t.joinable()) t.join();
}

TEST_F(TempIcons, ClientIconsByPathOrIdentifier) {
  const auto dir = scratch_dir("apps");
  BundleSpec spec;
  spec.files["Resources/AppIcon.icns"] = icns_of({{"ic07", png_of(128, 128, {5, 6, 7, 255})}});
  const auto bundle = make_bundle(dir, "Client.app", spec);
  // Called only so that the bundle's temporary icon is removed when the test ends.
  bundle_path(bundle);

  AppHandle mac;
  mac.platform = Platform::Macos;
  // With isPath true the client string is treated as a bundle path, which should give the same
  // data URL as get_app_icon for that path.
  auto by_path = invoke_and_wait(mac, "get_app_icon_for_client", Json{{"client", bundle.string()}, {"isPath", true}});
  ASSERT_TRUE(by_path && by_path->ok);
  EXPECT_TRUE(by_path->value.is_string());
  auto plain = invoke_and_wait(mac, "get_app_icon", Json{{"appPath", bundle.string()}});
  EXPECT_EQ(plain->value, by_path->value);

  // An identifier no application is registered for (none ever is on Linux) gives null.
  auto by_id = invoke_and_wait(mac, "get_app_icon_for_client", Json{{"client", "com.example.unknown"}, {"isPath", false}});
  ASSERT_TRUE(by_id && by_id->ok);
  EXPECT_TRUE(by_id->value.is_null());
  // A bundle that does not exist is not an error: the call succeeds with a null value.
  auto none = invoke_and_wait(mac, "get_app_icon", Json{{"appPath", (dir / "Nope.app").string()}});
  EXPECT_TRUE(none->ok && none->value.is_null());
}

}  // namespace
}  // namespace vornix

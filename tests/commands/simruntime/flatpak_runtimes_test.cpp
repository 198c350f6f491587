/*
 * Builds Flatpak installations on disk and tests the Linux forms of the sim-runtime commands
 * against them. list_sim_runtimes reports only runtimes that no installed app needs, whether
 * directly or through extensions, with the largest first. delete_sim_runtimes validates every
 * identifier before calling the flatpak tool, and calls it once per installation that holds the
 * runtime. flatpak_installations gives the user installation and then the system one, for the test
 * home and scratch root. call_command runs each command for Linux over that root. flatpak is a
 * recording fake, so the tests check both the results and the exact calls.
 */
#include "commands/simruntime/flatpak_runtimes.hpp"

#include <gtest/gtest.h>

#include "support/command_harness.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing::call_command;
using testing::fake_tool_calls;
using testing::install_fake_tool;
using testing::install_fake_tool_sequence;
using testing::scratch_dir;
using testing::test_home;
using testing::write_text;

// One deployed branch: <installation>/<kind>/<id>/<arch>/<branch>/active → a commit folder
// holding the metadata and `bytes` of files.
void deploy(const fs::path& installation, const std::string& kind, const std::string& ref_tail,
            const std::string& metadata, std::size_t bytes = 0) {
  // The commit folder name is fixed, and active is a relative directory link to it, so each branch
  // has exactly one deployed commit.
  const fs::path branch = installation / kind / ref_tail;
  write_text(branch / "c0ffee/metadata", metadata);
  // A payload is written only when bytes is nonzero, so runtimes differ in size, and the listing
  // order depends on that.
  if (bytes > 0) write_text(branch / "c0ffee/files/lib/data", std::string(bytes, 'x'));
  fs::create_directory_symlink("c0ffee", branch / "active");
}

struct Installations {
  fs::path root;
  std::vector<FlatpakInstallation> list;
};

// A user installation with one app, the runtimes and extensions it uses and two it no longer
// uses; a system installation with an unused runtime and a driver extension of nothing installed.
Installations build() {
  Installations i;
  i.root = scratch_dir("root");
  i.list = flatpak_installations(test_home(), i.root);
  // The deploys below rely on this order: index 0 is used as the user installation and index 1 as
  // the system one.
  const fs::path user = i.list[0].dir, system = i.list[1].dir;
  // Maps needs Platform 44 and Sdk 44 and declares an extension point named Plugin. Platform 44
  // declares Locale. As a result, Locale 44 and Plugin.Extra count as used.
  deploy(user, "app", "org.example.Maps/x86_64/stable",
         "[Application]\nname=org.example.Maps\nruntime=org.gnome.Platform/x86_64/44\nsdk=org.gnome.Sdk/x86_64/44\n\n"
         "[Extension org.example.Maps.Plugin]\ndirectory=plugins\n");
  deploy(user, "runtime", "org.gnome.Platform/x86_64/44", "[Runtime]\nname=org.gnome.Platform\n\n[Extension org.gnome.Platform.Locale]\ndirectory=share/runtime/locale\n", 40'000);
  deploy(user, "runtime", "org.gnome.Sdk/x86_64/44", "[Runtime]\nname=org.gnome.Sdk\n", 30'000);
  deploy(user, "runtime", "org.gnome.Platform.Locale/x86_64/44",
         "[Runtime]\nname=org.gnome.Platform.Locale\n\n[ExtensionOf]\nref=runtime/org.gnome.Platform/x86_64/44\n", 5000);
  deploy(user, "runtime", "org.example.Maps.Plugin.Extra/x86_64/stable", "[Runtime]\nname=x\n", 1000);
  // Platform 43 and its Locale are left with no app in the user installation. The system
  // installation adds KDE and another Platform 43, and no app needs either.
  deploy(user, "runtime", "org.gnome.Platform/x86_64/43", "[Runtime]\nname=org.gnome.Platform\n", 60'000);
  deploy(user, "runtime", "org.gnome.Platform.Locale/x86_64/43",
         "[Runtime]\nname=org.gnome.Platform.Locale\n\n[ExtensionOf]\nref=runtime/org.gnome.Platform/x86_64/43\n", 8000);
  deploy(system, "runtime", "org.kde.Platform/x86_64/5.15-23.08", "[Runtime]\nname=org.kde.Platform\n", 20'000);
  deploy(system, "runtime", "org.gnome.Platform/x86_64/43", "[Runtime]\nname=org.gnome.Platform\n", 10'000);
  return i;
}

TEST(FlatpakRuntimes, OnlyRuntimesNoInstalledAppNeedsAreListedLargestFirst) {
  const Installations i = build();
  const Outcome out = call_command("list_sim_runtimes", Json::object(), Platform::Linux, i.root);
  ASSERT_TRUE(out.ok) << out.value;
  std::vector<std::string> rows;
  for (const auto& r : out.value)
    rows.push_back(r["identifier"].get<std::string>() + " | " + r["name"].get<std::string>() + " | " +
                   r["state"].get<std::string>() + " | " + (r["lastUsed"].is_null() ? "null" : "?") + " | " +
                   (r["deletable"].get<bool>() ? "deletable" : "kept"));
  // Platform 43 comes first because it sums both installations (60000 + 10000 payload bytes), then
  // KDE with 20000, then Locale 43 with 8000. state names every installation holding the ref. The
  // used runtimes (Platform 44, Sdk 44, Locale 44, Plugin.Extra) are absent.
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "runtime/org.gnome.Platform/x86_64/43 | org.gnome.Platform 43 (x86_64) | user, system | null | deletable",
                      "runtime/org.kde.Platform/x86_64/5.15-23.08 | org.kde.Platform 5.15-23.08 (x86_64) | system | null | deletable",
                      "runtime/org.gnome.Platform.Locale/x86_64/43 | org.gnome.Platform.Locale 43 (x86_64) | user | null | deletable",
                  }));
  // Sizes are the deployments' allocated bytes; the one in both installations sums both.
  EXPECT_GT(out.value[0]["sizeBytes"].get<std::uint64_t>(), 70'000u);
  EXPECT_GT(out.value[1]["sizeBytes"].get<std::uint64_t>(), 20'000u);
}

TEST(FlatpakRuntimes, AnAppWhoseMetadataCannotBeReadKeepsEveryRuntime) {
  const Installations i = build();
  // Once an app's metadata cannot be read, its needs are unknown, so no runtime is reported as
  // unused.
  fs::remove(i.list[0].dir / "app/org.example.Maps/x86_64/stable/c0ffee/metadata");
  EXPECT_TRUE(unused_flatpak_runtimes(i.list).empty());
}

TEST(FlatpakRuntimes, RefsAreCheckedStrictlyBeforeAnythingRuns) {
  const Installations i = build();
  install_fake_tool("flatpak");
  // Each bad ref follows a valid one in the same request: a path, an app ref, extra argument text,
  // a branch starting with a dash, a used runtime and an absent one. The whole request fails on
  // it, and flatpak is never called, not even for the valid ref.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"../x", "Refused: not a runtime identifier: ../x"},
      {"app/org.example.Maps/x86_64/stable", "Refused: not a runtime identifier: app/org.example.Maps/x86_64/stable"},
      {"runtime/org.gnome.Platform/x86_64/43 --system", "Refused: not a runtime identifier: runtime/org.gnome.Platform/x86_64/43 --system"},
      {"runtime/org.gnome.Platform/x86_64/-43", "Refused: not a runtime identifier: runtime/org.gnome.Platform/x86_64/-43"},
      {"runtime/org.gnome.Platform/x86_64/44", "Refused: not an unused runtime: runtime/org.gnome.Platform/x86_64/44"},
      {"runtime/org.gnome.Platform/x86_64/42", "Refused: not an unused runtime: runtime/org.gnome.Platform/x86_64/42"},
  };
  for (const auto& [ref, error] : cases) {
    const Outcome out = call_command("delete_sim_runtimes",
                                     {{"identifiers", {"runtime/org.kde.Platform/x86_64/5.15-23.08", ref}}},
                                     Platform::Linux, i.root);
    ASSERT_FALSE(out.ok) << ref;
    EXPECT_EQ(out.value, error);
  }
  EXPECT_TRUE(fake_tool_calls("flatpak").empty());
}

TEST(FlatpakRuntimes, EachRefIsUninstalledFromEveryInstallationItIsUnusedIn) {
  const Installations i = build();
  install_fake_tool("flatpak");
  const Outcome out = call_command(
      "delete_sim_runtimes",
      {{"identifiers", {"runtime/org.kde.Platform/x86_64/5.15-23.08", "runtime/org.gnome.Platform/x86_64/43"}}},
      Platform::Linux, i.root);
  ASSERT_TRUE(out.ok) << out.value;
  EXPECT_EQ(out.value, Json({"runtime/org.kde.Platform/x86_64/5.15-23.08", "runtime/org.gnome.Platform/x86_64/43"}));
  // Platform 43 is held by both installations, so it is uninstalled twice, user then system. Calls
  // follow request order, and KDE is removed only from system.
  EXPECT_EQ(fake_tool_calls("flatpak"),
            (std::vector<std::vector<std::string>>{
                {"uninstall", "--system", "--noninteractive", "runtime/org.kde.Platform/x86_64/5.15-23.08"},
                {"uninstall", "--user", "--noninteractive", "runtime/org.gnome.Platform/x86_64/43"},
                {"uninstall", "--system", "--noninteractive", "runtime/org.gnome.Platform/x86_64/43"},
            }));
}

TEST(FlatpakRuntimes, FailuresReadInWordsAndStopTheRest) {
  const Installations i = build();
  struct Case {
    testing::FakeReply reply;
    std::string error;
  };
  // Each case sets the fake's first reply. A status of 126 with no output and the not-allowed
  // message both give the same fixed French text. Any other error is trimmed and prefixed with the
  // ref. Exactly one call happens per case, so the second ref is never tried after a failure.
  const std::vector<Case> cases = {
      {{"", "", 126}, "Action annulée."},
      {{"", "error: Flatpak system operation Uninstall not allowed for user\n", 1}, "Action annulée."},
      {{"", "  error: runtime/org.kde.Platform/x86_64/5.15-23.08 not installed\n", 1},
       "flatpak could not delete runtime/org.kde.Platform/x86_64/5.15-23.08: error: "
       "runtime/org.kde.Platform/x86_64/5.15-23.08 not installed"},
  };
  for (const auto& c : cases) {
    install_fake_tool_sequence("flatpak", {c.reply});
    const std::size_t before = fake_tool_calls("flatpak").size();
    const Outcome out = call_command(
        "delete_sim_runtimes",
        {{"identifiers", {"runtime/org.kde.Platform/x86_64/5.15-23.08", "runtime/org.gnome.Platform.Locale/x86_64/43"}}},
        Platform::Linux, i.root);
    ASSERT_FALSE(out.ok);
    EXPECT_EQ(out.value, c.error);
    EXPECT_EQ(fake_tool_calls("flatpak").size(), before + 1);
  }
}

TEST(FlatpakRuntimes, WithoutFlatpakTheDeletionSaysSo) {
  const Installations i = build();
  ::setenv("PATH", scratch_dir("empty-path").c_str(), 1);
  const Outcome out = call_command("delete_sim_runtimes",
                                   {{"identifiers", {"runtime/org.kde.Platform/x86_64/5.15-23.08"}}}, Platform::Linux,
                                   i.root);
  ASSERT_FALSE(out.ok);
  EXPECT_EQ(out.value.get<std::string>().rfind("Couldn't run flatpak: ", 0), 0u) << out.value;
}

}  // namespace
}  // namespace vornix

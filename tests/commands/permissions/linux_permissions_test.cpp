/*
 * Tests the Linux app-permission commands, which merge grants held by the desktop portal
 * permission store with static grants read from Flatpak metadata and override files. deploy_app
 * lays out a minimal Flatpak installation; the portal tests run against a real permission store
 * session and are skipped when none can be started. grants_of reduces a listing to client → labels
 * so whole listings compare in one check. Resets are checked through the command and directly with
 * LinuxPermissionSources: refusal of odd ids and categories, a missing or silent bus, the order in
 * which metadata and override layers combine, and how a reset rewrites the user's override file.
 */
#include "commands/permissions/linux_permissions.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "commands/permissions/flatpak_grants.hpp"
#include "support/command_harness.hpp"
#include "support/permission_store_session.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing::call_command;
using testing::PermissionStoreSession;
using testing::read_text;
using testing::scratch_dir;
using testing::test_home;
using testing::write_text;

// A Flatpak deployed in an installation, with its metadata's [Context] and exported entry.
void deploy_app(const fs::path& installation, const std::string& id, const std::string& context,
                const std::string& name = "") {
  // The files live in a commit folder; the relative links active → abc123 and current →
  // x86_64/stable make app/<id>/current/active reach it.
  const fs::path active = installation / "app" / id / "x86_64/stable/abc123";
  write_text(active / "metadata", "[Application]\nname=" + id + "\nruntime=org.gnome.Platform/x86_64/44\n\n[Context]\n" + context);
  fs::create_directory_symlink("abc123", installation / "app" / id / "x86_64/stable/active");
  fs::create_directory_symlink("x86_64/stable", installation / "app" / id / "current");
  // An exported desktop entry is written only when a name is given; its Name becomes the listed
  // name (checked at 614).
  if (!name.empty())
    write_text(installation / "exports/share/applications" / (id + ".desktop"),
               "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=run\n");
}

Outcome call_linux(const std::string& command, const Json& args, const fs::path& root) {
  return call_command(command, args, Platform::Linux, root);
}

// client → ["label", "label · limited", …]
std::map<std::string, std::vector<std::string>> grants_of(const Json& list) {
  std::map<std::string, std::vector<std::string>> out;
  for (const auto& app : list) {
    // operator[] makes an entry for every listed client, even one with no permissions.
    auto& v = out[app["client"].get<std::string>()];
    for (const auto& p : app["permissions"])
      v.push_back(p["label"].get<std::string>() + (p["limited"].get<bool>() ? " · limited" : ""));
  }
  return out;
}

TEST(LinuxPermissions, PortalGrantsAreListedResetAndGoneFromTheRealStore) {
  PermissionStoreSession store;
  // The reason the store could not start is shown as the skip message.
  if (!store.unavailable().empty()) GTEST_SKIP() << store.unavailable();
  const fs::path root = scratch_dir("root");
  deploy_app(test_home() / ".local/share/flatpak", "org.example.Maps", "sockets=wayland;\n", "Maps");
  ASSERT_TRUE(store.set("devices", "camera", "org.example.Maps", {"yes"}));
  ASSERT_TRUE(store.set("location", "location", "org.example.Maps", {"CITY", "0"}));
  ASSERT_TRUE(store.set("devices", "microphone", "org.example.Maps", {"no"}));
  ASSERT_TRUE(store.set("notifications", "notification", "snap.spotify", {"yes"}));
  ASSERT_TRUE(store.set("location", "location", "org.example.Gone", {"NONE", "0"}));
  // An empty client is stored but must not appear in the listing.
  ASSERT_TRUE(store.set("devices", "camera", "", {"yes"}));  // unsandboxed apps: no one to show

  const Outcome before = call_linux("list_app_permissions", Json::object(), root);
  ASSERT_TRUE(before.ok) << before.value;
  // Not listed: the denied microphone, the NONE location of org.example.Gone and the empty client;
  // the CITY location is marked limited.
  EXPECT_EQ(grants_of(before.value), (std::map<std::string, std::vector<std::string>>{
                                         {"org.example.Maps", {"Camera", "Location · limited"}},
                                         {"snap.spotify", {"Notifications"}},
                                     }));
  // The checks index the listing by position, so its order is part of what is tested.
  EXPECT_EQ(before.value[0]["name"], "Maps");  // from the entry its installation exports
  EXPECT_EQ(before.value[0]["installed"], true);
  EXPECT_EQ(before.value[1]["name"], "snap.spotify");
  EXPECT_EQ(before.value[1]["installed"], false);  // no snap under this root

  const Outcome reset = call_linux("reset_permission", {{"category", "camera"}, {"client", "org.example.Maps"}}, root);
  ASSERT_TRUE(reset.ok) << reset.value;
  // A successful reset answers null.
  EXPECT_TRUE(reset.value.is_null());
  const Outcome after = call_linux("list_app_permissions", Json::object(), root);
  ASSERT_TRUE(after.ok) << after.value;
  EXPECT_EQ(grants_of(after.value), (std::map<std::string, std::vector<std::string>>{
                                        {"org.example.Maps", {"Location · limited"}},
                                        {"snap.spotify", {"Notifications"}},
                                    }));
}

TEST(LinuxPermissions, WithoutABusOrAStoreTheListingSaysSoInsteadOfListingNothing) {
  LinuxPermissionSources none;
  // bus holds either an error or an address string.
  none.bus = Err{"No session bus: none here"};
  LinuxPermissionSources nobody_listens;
  // An address with nothing behind it, so connecting fails.
  nobody_listens.bus = std::string("unix:path=") + (scratch_dir("bus") / "none").string();
  for (const auto* s : {&none, &nobody_listens}) {
    auto listed = collect_linux_permissions(*s);
    ASSERT_FALSE(listed);
    // Both fail with an error starting with kStoreUnavailable and ": ", not with an empty listing.
    EXPECT_EQ(listed.error().rfind(std::string(kStoreUnavailable) + ": ", 0), 0u) << listed.error();
  }
  auto reset = reset_linux_permission("camera", "org.example.App", none);
  ASSERT_FALSE(reset);
  EXPECT_EQ(reset.error().rfind(kStoreUnavailable, 0), 0u);
}

TEST(LinuxPermissions, ResetsRefuseOddClientsAndCategoriesWithoutLinuxMeaning) {
  LinuxPermissionSources s;
  // Refused ids: a relative path, an empty one, an absolute path and one with a shell separator;
  // an unknown category; and files, which applies only to Flatpak ids.
  const std::vector<std::pair<std::pair<std::string, std::string>, std::string>> cases = {
      {{"camera", "../x"}, "Refused: not an application id: ../x"},
      {{"camera", ""}, "Refused: not an application id: "},
      {{"camera", "/usr/bin/tool"}, "Refused: not an application id: /usr/bin/tool"},
      {{"camera", "org.example.App;rm"}, "Refused: not an application id: org.example.App;rm"},
      {{"photos", "org.example.App"}, "Unknown permission: photos"},
      {{"files", "snap.spotify"}, "Refused: not a Flatpak application id: snap.spotify"},
  };
  for (const auto& [args, error] : cases) {
    auto r = reset_linux_permission(args.first, args.second, s);
    ASSERT_FALSE(r) << args.first << " " << args.second;
    EXPECT_EQ(r.error(), error);
  }
}

// Static grants: the metadata, then the system's overrides, then the user's; "!" takes back.
TEST(LinuxPermissions, StaticGrantsFollowTheLayersInOrder) {
  auto layer = [](const std::string& context, LayerOrigin origin) {
    // Each layer's lines are wrapped in a [Context] group before parsing.
    return ContextLayer{parse_flatpak_key_file("[Context]\n" + context), origin};
  };
  struct Case {
    std::vector<ContextLayer> layers;
    std::vector<std::string> expected;  // category[:limited][:system]
  };
  // Case 0: read-only xdg-download and host-os add a limited grant beside files; wayland alone
  // adds nothing. Case 1: the user's !home cancels the metadata's home. Case 2: a read-write user
  // entry lifts read-only. Case 3: a system override marks its grant system. Case 4: input devices
  // and fallback-x11 are limited. Case 5: the pipewire socket, /tmp and ~/Games give files. Case
  // 6: network, ipc, wayland and cups give nothing.
  const std::vector<Case> cases = {
      {{layer("filesystems=home;xdg-download:ro;host-os:ro;\nsockets=x11;pulseaudio;wayland;\ndevices=dri;\n",
              LayerOrigin::Metadata)},
       {"fda:limited", "files", "sound", "display"}},
      {{layer("filesystems=home;\n", LayerOrigin::Metadata), layer("filesystems=!home;\n", LayerOrigin::UserOverride)},
       {}},
      {{layer("filesystems=xdg-download:ro;\n", LayerOrigin::Metadata),
        layer("filesystems=xdg-download;\n", LayerOrigin::UserOverride)},
       {"files"}},
      {{layer("devices=all;\n", LayerOrigin::SystemOverride)}, {"devices:system"}},
      {{layer("devices=input;\nsockets=fallback-x11;ssh-auth;session-bus;\n", LayerOrigin::Metadata)},
       {"devices:limited", "display:limited", "bus", "keys"}},
      {{layer("filesystems=xdg-run/pipewire-0;/tmp:create;~/Games;\n", LayerOrigin::Metadata)}, {"files"}},
      {{layer("shared=network;ipc;\nsockets=wayland;cups;\n", LayerOrigin::Metadata)}, {}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::vector<std::string> got;
    // got keeps the order of static_grants, and the comparison is order-sensitive.
    for (const auto& g : static_grants(cases[i].layers))
      got.push_back(g.category + (g.limited ? ":limited" : "") + (g.system ? ":system" : ""));
    EXPECT_EQ(got, cases[i].expected) << "case " << i;
  }
}

TEST(LinuxPermissions, StaticResetTakesTheCategoryOutOfTheUsersOverrideAndReadsAgain) {
  PermissionStoreSession store;
  if (!store.unavailable().empty()) GTEST_SKIP() << store.unavailable();
  const fs::path root = scratch_dir("root");
  const fs::path user = test_home() / ".local/share/flatpak";
  deploy_app(user, "org.example.Editor", "filesystems=xdg-documents;\n", "Editor");
  // The Player lives in the system installation under root, while its override lies in the user's
  // folder.
  deploy_app(root / "var/lib/flatpak", "org.example.Player", "sockets=wayland;\n", "Player");
  const std::string editor_override = "[Context]\nfilesystems=home;!xdg-documents;\nsockets=x11;\n\n"
                                      "[Session Bus Policy]\norg.example.Name=talk\n";
  write_text(user / "overrides/org.example.Editor", editor_override);
  write_text(user / "overrides/org.example.Player", "[Context]\nfilesystems=~/Music:ro;\n");

  const Outcome before = call_linux("list_app_permissions", Json::object(), root);
  ASSERT_TRUE(before.ok) << before.value;
  // The Editor gets files from the override's home, and X11 from its sockets; the Player's
  // ~/Music:ro gives limited files.
  EXPECT_EQ(grants_of(before.value), (std::map<std::string, std::vector<std::string>>{
                                         {"org.example.Editor", {"Files & Folders", "X11 display"}},
                                         {"org.example.Player", {"Files & Folders · limited"}},
                                     }));

  // Only the override granted the Player's files: they go, and the file keeps its other lines.
  const Outcome player = call_linux("reset_permission", {{"category", "files"}, {"client", "org.example.Player"}}, root);
  EXPECT_TRUE(player.ok) << player.value;
  // The override's only entry is gone, leaving an empty [Context] group.
  EXPECT_EQ(read_text(user / "overrides/org.example.Player"), "[Context]\n");

  // The Editor's own metadata grants its documents once the override's "!" is gone: the reset
  // ran, and says the access remains.
  const Outcome editor = call_linux("reset_permission", {{"category", "files"}, {"client", "org.example.Editor"}}, root);
  // Both home and !xdg-documents leave the override, so the metadata's xdg-documents grants files
  // again: the rewrite happened, yet the command reports failure.
  ASSERT_FALSE(editor.ok);
  EXPECT_NE(editor.value.get<std::string>().find("own Flatpak permissions"), std::string::npos) << editor.value;
  EXPECT_EQ(read_text(user / "overrides/org.example.Editor"),
            "[Context]\nsockets=x11;\n\n[Session Bus Policy]\norg.example.Name=talk\n");
  // The rewritten override is not group-writable.
  EXPECT_EQ(fs::status(user / "overrides/org.example.Editor").permissions() & fs::perms::group_write, fs::perms::none);

  const Outcome after = call_linux("list_app_permissions", Json::object(), root);
  ASSERT_TRUE(after.ok) << after.value;
  // The Player is no longer listed, and the Editor keeps both grants.
  EXPECT_EQ(grants_of(after.value), (std::map<std::string, std::vector<std::string>>{
                                        {"org.example.Editor", {"Files & Folders", "X11 display"}},
                                    }));
}

}  // namespace
}  // namespace vornix

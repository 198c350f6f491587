/*
 * Checks three Flatpak text classifiers against one table: is_flatpak_app_id, is_portal_app_id and
 * is_runtime_ref. Each row states all three answers, so the table shows where the classifiers
 * agree and where they split. For example, ordinary app ids are also portal ids but never runtime
 * refs.
 */
#include "base/flatpak_ref.hpp"

#include <gtest/gtest.h>

namespace vornix {
namespace {

TEST(FlatpakRef, IdsAndRefsHaveOneStrictShape) {
  struct Case {
    std::string text;
    bool app_id, portal_id, runtime_ref;
  };
  // The snap rows split the two id checks: a digit after "snap." passes only the portal check, and
  // an upper-case letter passes only the Flatpak check. The long row is 256 bytes ("org." plus
  // 252). A runtime ref needs exactly four non-empty slash-separated parts led by lower-case
  // "runtime". The table refuses an "app" lead, a '-' in the arch, a fifth part, and a branch
  // starting with '.' or '-'.
  const std::vector<Case> cases = {
      {"org.gnome.Maps", true, true, false},
      {"com.valvesoftware.Steam", true, true, false},
      {"_org.x-y.A_b", true, true, false},
      {"io.github.some-one.App2", true, true, false},
      {"snap.spotify", true, true, false},
      {"snap.1password", false, true, false},
      {"snap.Spotify", true, false, false},  // a snap name is lower case: read as a Flatpak id
      {"snap.", false, false, false},
      {"gimp", false, false, false},
      {"org..gimp", false, false, false},
      {".org.gimp", false, false, false},
      {"org.gimp.", false, false, false},
      {"1org.gimp", false, false, false},
      {"org.1gimp", false, false, false},
      {"org/gimp", false, false, false},
      {"org.gimp GIMP", false, false, false},
      {"org.gimp\xc3\xa9.X", false, false, false},
      {std::string("org.gi\0mp", 9), false, false, false},
      {"", false, false, false},
      {"org." + std::string(252, 'a'), false, false, false},
      {"runtime/org.gnome.Platform/x86_64/44", false, false, true},
      {"runtime/org.kde.Platform/aarch64/5.15-23.08", false, false, true},
      {"runtime/org.freedesktop.Platform.GL.default/x86_64/22.08-extra", false, false, true},
      {"runtime/org.gnome.Platform/x86_64/", false, false, false},
      {"runtime/org.gnome.Platform//44", false, false, false},
      {"runtime/org.gnome.Platform/x86-64/44", false, false, false},
      {"runtime/org.gnome.Platform/x86_64/44/extra", false, false, false},
      {"runtime/org.gnome.Platform/x86_64/.hidden", false, false, false},
      {"runtime/org.gnome.Platform/x86_64/-rf", false, false, false},
      {"runtime/../x86_64/44", false, false, false},
      {"app/org.gnome.Maps/x86_64/stable", false, false, false},
      {"Runtime/org.gnome.Platform/x86_64/44", false, false, false},
  };
  // Each failure message carries the row's text, because one test covers every row.
  for (const auto& c : cases) {
    EXPECT_EQ(is_flatpak_app_id(c.text), c.app_id) << c.text;
    EXPECT_EQ(is_portal_app_id(c.text), c.portal_id) << c.text;
    EXPECT_EQ(is_runtime_ref(c.text), c.runtime_ref) << c.text;
  }
}

}  // namespace
}  // namespace vornix

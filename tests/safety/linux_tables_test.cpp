// The Linux profile's safety tables on path texts and on real links: what its features propose
// is admitted, the places a Linux desktop keeps secrets, mail and installations never are.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "safety/policy.hpp"
#include "safety/resolve.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;
using Kind = Admission::Kind;

// A fixed Linux home text. Every case in the first test is judged on text against tables built for
// it.
const std::string H = "/home/alice";

// refusal holds the exact expected text, or nullopt when the path is admitted.
struct TextCase {
  std::string path;
  std::optional<std::string> refusal;  // nullopt: admitted
};

// Roots such as .cache, .var/app and Trash/files are refused, but their items are admitted. A
// Flatpak's own folder under .var/app is admitted, and a snap's common/.cache is admitted while
// common itself and common/.config are not.
TEST(LinuxTables, TheCleanupJudgementAdmitsTheLinuxPlacesAndNothingWider) {
  const SafetyTables t = safety_tables(Platform::Linux, H);
  const std::string outside = "Refused: path is not within any whitelisted location: ";
  // In cargo only registry/cache is cleanable, so bin and credentials.toml are outside. Only
  // .xsession-errors.old is admitted, not the current log. The AppImage row is refused because, on
  // text alone, no file is there to be regular.
  const std::vector<TextCase> cases = {
      {H + "/.cache/pip", std::nullopt},
      {H + "/.cache/google-chrome/Default/Cache", std::nullopt},
      {H + "/.cache", "Refused: path is a whitelist root folder itself, not its contents (~/.cache): " + H + "/.cache"},
      {H + "/.local/share/Trash/files", "Refused: path is a whitelist root folder itself, not its contents (~/.local/share/Trash/files): " + H + "/.local/share/Trash/files"},
      {H + "/.local/share/Trash/files/old.txt", std::nullopt},
      {H + "/Downloads/x.deb", std::nullopt},
      {H + "/.var/app/org.gimp.GIMP/cache", std::nullopt},
      {H + "/.var/app/org.gimp.GIMP", std::nullopt},
      {H + "/.var/app", "Refused: path is a whitelist root folder itself, not its contents (~/.var/app): " + H + "/.var/app"},
      {H + "/snap/spotify/common/.cache", std::nullopt},
      {H + "/snap/spotify/common/.cache/x", std::nullopt},
      {H + "/snap/spotify/common", outside + H + "/snap/spotify/common"},
      {H + "/snap/spotify/common/.config", outside + H + "/snap/spotify/common/.config"},
      {H + "/snap/firefox/common/.mozilla/firefox/abc.default/places.sqlite", std::nullopt},
      {H + "/.mozilla/firefox/abc.default/cookies.sqlite", std::nullopt},
      {H + "/.cargo/registry/cache/index", std::nullopt},
      {H + "/.cargo/bin/cargo", outside + H + "/.cargo/bin/cargo"},
      {H + "/.cargo/credentials.toml", outside + H + "/.cargo/credentials.toml"},
      {H + "/.xsession-errors.old", std::nullopt},
      {H + "/.xsession-errors", outside + H + "/.xsession-errors"},
      {H + "/Documents/a.txt", outside + H + "/Documents/a.txt"},
      {H + "/Applications/Tool.AppImage", outside + H + "/Applications/Tool.AppImage"},  // not a regular file here
      // Never admitted, whatever row would match.
      {H + "/.ssh/id_ed25519", "Refused: path is inside a protected location (~/.ssh): " + H + "/.ssh/id_ed25519"},
      {H + "/.gnupg/pubring.kbx", "Refused: path is inside a protected location (~/.gnupg): " + H + "/.gnupg/pubring.kbx"},
      {H + "/.local/share/keyrings/login.keyring", "Refused: path is inside a protected location (~/.local/share/keyrings): " + H + "/.local/share/keyrings/login.keyring"},
      {H + "/.password-store/bank.gpg", "Refused: path is inside a protected location (~/.password-store): " + H + "/.password-store/bank.gpg"},
      {H + "/.pki/nssdb/cert9.db", "Refused: path is inside a protected location (~/.pki): " + H + "/.pki/nssdb/cert9.db"},
      {H + "/.local/share/flatpak/app/org.gimp.GIMP", "Refused: path is inside a protected location (~/.local/share/flatpak): " + H + "/.local/share/flatpak/app/org.gimp.GIMP"},
      {H + "/.thunderbird/x.default/Mail", "Refused: path is inside a protected location (~/.thunderbird): " + H + "/.thunderbird/x.default/Mail"},
      {H + "/.local/share/evolution/mail/local", "Refused: path is inside a protected location (~/.local/share/evolution): " + H + "/.local/share/evolution/mail/local"},
      {"/etc/passwd", "Refused: path is inside a protected system location (/etc): /etc/passwd"},
      {"/var/lib/flatpak/app/x", "Refused: path is inside a protected system location (/var): /var/lib/flatpak/app/x"},
      {"/opt/google/chrome", "Refused: path is inside a protected system location (/opt): /opt/google/chrome"},
      {"/boot/vmlinuz", "Refused: path is inside a protected system location (/boot): /boot/vmlinuz"},
      {"/usr/share/applications/x.desktop", "Refused: path is inside a protected system location (/usr): /usr/share/applications/x.desktop"},
      {"/lib64/ld.so", "Refused: path is inside a protected system location (/lib*): /lib64/ld.so"},
      {"/lib/x", "Refused: path is inside a protected system location (/lib*): /lib/x"},
      {"/snap/core/1", "Refused: path is inside a protected system location (/snap): /snap/core/1"},
  };
  // The protected rows come first, so secrets and mail under .ssh, .gnupg, keyrings, .thunderbird
  // and similar places give the protected-location text.
  for (const TextCase& c : cases) EXPECT_EQ(is_path_allowed(c.path, H, t), c.refusal) << c.path;
}

// Although /var is a protected system place, a home under /var/home keeps its own rows: .cache is
// admitted there while /var/lib and .ssh stay refused.
TEST(LinuxTables, AHomeUnderVarHomeStaysAllowedAndTheMacRowsAreNotLinuxRows) {
  const std::string V = "/var/home/alice";
  const SafetyTables t = safety_tables(Platform::Linux, V);
  EXPECT_EQ(is_path_allowed(V + "/.cache/x", V, t), std::nullopt);
  EXPECT_TRUE(is_path_allowed("/var/lib/x", V, t));
  EXPECT_TRUE(is_path_allowed(V + "/.ssh/id", V, t));
  // Each profile admits only its own places.
  EXPECT_TRUE(is_path_allowed(H + "/Library/Caches/x", H, t));
  EXPECT_TRUE(is_path_allowed(H + "/.cache/x", H, safety_tables(Platform::Macos, H)));
}

// user-dirs.dirs moves XDG_DOWNLOAD_DIR to a localised name, which is then admitted while the
// default Downloads is refused.
TEST(LinuxTables, TheLocalisedDownloadsFolderIsTheOneAdmittedAndGuarded) {
  const fs::path h = test_home();
  write_text(h / ".config/user-dirs.dirs",
             "# written by xdg-user-dirs-update\nXDG_DOWNLOAD_DIR=\"$HOME/T\xc3\xa9l\xc3\xa9" "chargements\"\n"
             "XDG_VIDEOS_DIR=\"$HOME/Vid\xc3\xa9os\"\nXDG_MUSIC_DIR=\"$HOME/.hidden\"\nXDG_DOCUMENTS_DIR=\"$HOME/\"\n");
  const SafetyTables t = safety_tables(Platform::Linux, h);
  const fs::path dl = h / "T\xc3\xa9l\xc3\xa9" "chargements";
  EXPECT_EQ(is_path_allowed(dl / "a.deb", h, t), std::nullopt);
  EXPECT_TRUE(is_path_allowed(h / "Downloads/a.deb", h, t));
  // A folder named by the file outside the visible top level is not trusted: the default is.
  EXPECT_NE(std::find(t.top_level_folders.begin(), t.top_level_folders.end(), "Vid\xc3\xa9os"),
            t.top_level_folders.end());
  // Music stays in the top-level list because its entry names a hidden folder, which is not
  // trusted. Vidéos, a visible top-level name, is added.
  EXPECT_NE(std::find(t.top_level_folders.begin(), t.top_level_folders.end(), "Music"), t.top_level_folders.end());
  write_text(h / "Vid\xc3\xa9os/clip.mp4", "v");
  // Being a top-level folder, Vidéos is refused whole under tree selection, while a file inside it
  // is admitted.
  const Admission whole = admit(Rule::TreeSelection, h / "Vid\xc3\xa9os", h, t);
  EXPECT_EQ(whole.kind, Kind::Refuse);
  EXPECT_EQ(admit(Rule::TreeSelection, h / "Vid\xc3\xa9os/clip.mp4", h, t).kind, Kind::Admit);
}

TEST(LinuxTables, LinksNeverCarryTheNeverAdmittedPlacesIn) {
  const fs::path h = test_home();
  const fs::path canon = canonical_home(h);
  write_text(h / ".config/user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/T\xc3\xa9l\xc3\xa9" "chargements\"\n");
  const SafetyTables t = safety_tables(Platform::Linux, canon);
  // Each never-admitted place, with a file inside it (nothing: the place is a file itself).
  struct Target {
    std::string place;
    std::string inside;
  };
  // Nine home targets, eight with a file inside; .local/share/keyrings/login.keyring is a file
  // itself and so has no inside.
  std::vector<Target> targets = {
      {".ssh", "id_ed25519"},
      {".gnupg", "private-keys-v1.d/key"},
      {".local/share/keyrings", "login.keyring"},
      {".local/share/keyrings/login.keyring", ""},
      {".password-store", "bank.gpg"},
      {".pki", "nssdb/cert9.db"},
      {".local/share/flatpak", "app/org.gimp.GIMP/current"},
      {".thunderbird", "x.default/Mail/Inbox"},
      {".local/share/evolution", "mail/local/Inbox"},
  };
  // The secret file is written either at the place itself or inside it, so that every target
  // exists.
  for (const Target& g : targets) write_text(g.inside.empty() ? h / g.place : h / g.place / g.inside, "secret");
  // The system's places that exist on this machine (a dangling link is judged where it lies).
  for (const char* p : {"/etc", "/var/lib", "/opt", "/boot", "/usr/bin", "/lib", "/lib64", "/snap"})
    if (fs::exists(p)) targets.push_back({p, ""});
  // Every kind of place the Linux profile cleans: a link kept in it, and a link that is the
  // place's item itself (a Flatpak's home, a snap's cache folder, an AppImage).
  const std::vector<std::string> link_places = {
      ".cache/L",
      ".cache/pip/L",
      "T\xc3\xa9l\xc3\xa9" "chargements/L",
      ".config/L",
      ".config/google-chrome/Default/L",
      ".local/share/L",
      ".local/state/L",
      ".local/share/Trash/files/L",
      ".var/app/org.example.Gone",
      ".var/app/org.example.App/cache/L",
      ".mozilla/firefox/L",
      "snap/example/common/.cache",
      "snap/firefox/common/.mozilla/firefox/L",
      ".npm/_cacache/L",
      ".cargo/registry/cache/L",
      ".xsession-errors.old",
      "Applications/L.AppImage",
  };
  // Counts every admit call, so the check after the loop proves the cases really ran.
  int judged = 0;
  for (const Target& g : targets) {
    // System targets start with '/', and home targets are relative to h.
    const fs::path target = g.place.front() == '/' ? fs::path(g.place) : h / g.place;
    for (const std::string& place : link_places) {
      const fs::path link = h / place;
      // The link from the previous target is removed first, so create_symlink can reuse the name.
      fs::remove(link);
      fs::create_directories(link.parent_path());
      fs::create_symlink(target, link);
      std::vector<fs::path> through = {link};
      // Each target is reached both as the link itself and, where it has an inside, through the
      // link down to the file.
      if (!g.inside.empty()) through.push_back(link / g.inside);
      for (const fs::path& p : through) {
        const Admission a = admit(Rule::Cleanup, p, canon, t);
        EXPECT_EQ(a.kind, Kind::Refuse) << p << " -> " << target;
        // Plain "not within any whitelisted location" is not enough: the refusal must name a
        // protected place, showing the target's real location was judged.
        EXPECT_NE(a.refusal.find("protected"), std::string::npos) << p << ": " << a.refusal;
        ++judged;
      }
    }
  }
  // With 17 link places and 9 home targets of which 8 have an inside, each link place gives 9 + 8
  // = 17 judgements, so at least 17 * 17 = 289. System targets add more only where they exist.
  EXPECT_GE(judged, 17 * (9 + 8));  // the home places alone
  // The AppImage itself, a regular file directly in ~/Applications, is an application.
  fs::remove(h / "Applications/L.AppImage");
  write_text(h / "Applications/Tool.AppImage", "elf");
  // The real file is admitted, whereas the text-only row earlier was refused.
  EXPECT_EQ(admit(Rule::Cleanup, h / "Applications/Tool.AppImage", canon, t).kind, Kind::Admit);
}

}  // namespace
}  // namespace vornix

namespace vornix {
namespace {

// A Steam library named in libraryfolders.vdf adds its steamapps folder on another disk as a
// whitelist root. Items under it are admitted, while the root and its siblings are not.
TEST(LinuxTables, SteamLibrariesOnOtherDisksAndRemovedSnapsHomesAreAdmittedNoWider) {
  const fs::path h = canonical_home(test_home());
  const fs::path disk = fs::canonical(scratch_dir("disk"));
  fs::create_directories(disk / "SteamLibrary/steamapps/common/Game");
  // The vdf text holds the library's canonical path, matching the canonical disk used for the
  // cases.
  write_text(h / ".local/share/Steam/steamapps/libraryfolders.vdf",
             "\"libraryfolders\" { \"1\" { \"path\" \"" + (disk / "SteamLibrary").string() + "\" } }");
  const SafetyTables t = safety_tables(Platform::Linux, h);
  const fs::path apps = disk / "SteamLibrary/steamapps";
  const std::string outside = "Refused: path is not within any whitelisted location: ";
  // The root refusal for a Steam library shows its absolute path instead of a "~/" form. Under
  // ~/snap, a snap's own folder is admitted but neither snap itself nor the snap's common folder
  // is.
  const std::vector<TextCase> cases = {
      {(apps / "common/Game").string(), std::nullopt},
      {(apps / "compatdata/570").string(), std::nullopt},
      {(apps / "appmanifest_570.acf").string(), std::nullopt},
      {apps.string(), "Refused: path is a whitelist root folder itself, not its contents (" + apps.string() + "): " + apps.string()},
      {(disk / "SteamLibrary/other").string(), outside + (disk / "SteamLibrary/other").string()},
      {(h / "snap/spotify").string(), std::nullopt},
      {(h / "snap").string(), outside + (h / "snap").string()},
      {(h / "snap/spotify/common").string(), outside + (h / "snap/spotify/common").string()},
  };
  // Judged against the canonical home h, which is also the home the tables were built from.
  for (const TextCase& c : cases) EXPECT_EQ(is_path_allowed(c.path, h, t), c.refusal) << c.path;
}

}  // namespace
}  // namespace vornix

#include "support/linux_home.hpp"

#include "support/fixture_home.hpp"
#include "support/test_env.hpp"

namespace vornix::testing {

LinuxHome build_linux_home(const fs::path& home, const fs::path& root) {
  LinuxHome h{home, root, home / "T\xc3\xa9l\xc3\xa9" "chargements", home / "Vid\xc3\xa9os",
              std::chrono::system_clock::now(), {}, {}};
  fs::create_directories(home);
  fs::create_directories(root);
  write_text(home / ".config/user-dirs.dirs",
       "# This file is written by xdg-user-dirs-update\n"
       "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n"
       "XDG_DOWNLOAD_DIR=\"$HOME/T\xc3\xa9l\xc3\xa9" "chargements\"\n"
       "XDG_VIDEOS_DIR=\"$HOME/Vid\xc3\xa9os\"\n");

  // Installed applications: a Debian package's entry, a user entry, two Flatpaks (one a
  // browser) and a snap.
  write_text(root / "usr/share/applications/org.example.Kept.desktop", "[Desktop Entry]\nType=Application\nName=Kept\nExec=kept\n");
  write_text(home / ".local/share/applications/launched.desktop",
       "[Desktop Entry]\nType=Application\nName=Launched\nExec=\"" + (h.downloads / "Launched.AppImage").string() +
           "\" %U\n");
  for (const char* id : {"org.gimp.GIMP", "org.chromium.Chromium"})
    write_bytes(home / ".local/share/flatpak/app" / id / "current/active/files/bin/app", 1000);
  fs::create_directories(root / "snap/spotify");
  fs::create_directories(root / "snap/firefox");

  // system-caches: fontconfig and a Flatpak's and a snap's own caches; never obexd, the
  // search index or thumbnails (Privacy's); the browsers' and tools' caches go elsewhere.
  write_bytes(home / ".cache/fontconfig/abc-le64.cache-7", 30'000);
  write_bytes(home / ".cache/obexd/transfer", 4000);
  write_bytes(home / ".cache/tracker3/files/meta.db", 8000);
  write_bytes(home / ".var/app/org.gimp.GIMP/cache/gegl/swap", 25'000);
  write_bytes(home / ".var/app/org.gimp.GIMP/config/GIMP/gimprc", 100);
  write_bytes(home / "snap/spotify/common/.cache/storage/data", 40'000);

  // browser-caches, the three forms.
  write_bytes(home / ".cache/google-chrome/Default/Cache/Cache_Data/data_0", 50'000);
  write_bytes(home / ".cache/mozilla/firefox/abcd1234.default-release/cache2/entries/E1", 45'000);
  write_bytes(home / ".var/app/org.chromium.Chromium/cache/chromium/Default/Cache/data_1", 35'000);
  write_bytes(home / "snap/firefox/common/.cache/mozilla/firefox/snap1234.default/cache2/entries/S1", 20'000);

  // dev-files: the children of each tool's cache; never cargo's programs or credentials.
  write_bytes(home / ".npm/_cacache/content-v2/sha512/ab", 12'000);
  write_bytes(home / ".cache/pip/http-v2/a/b", 15'000);
  write_bytes(home / ".cache/go-build/00/0011-a", 9000);
  write_bytes(home / ".cache/yarn/v6/npm-left-pad", 7000);
  write_bytes(home / ".local/share/pnpm/store/v3/files", 6000);
  write_bytes(home / ".cargo/registry/cache/index.crates.io/serde.crate", 11'000);
  write_bytes(home / ".cargo/registry/src/index.crates.io/serde/lib.rs", 10'000);
  write_bytes(home / ".cargo/git/db/repo-1/pack", 5000);
  write_bytes(home / ".cargo/git/checkouts/repo-1/abc/lib.rs", 5000);
  write_bytes(home / ".cargo/bin/cargo", 3000);
  write_text(home / ".cargo/credentials.toml", "[registry]\ntoken = \"secret\"\n");
  write_bytes(home / ".gradle/caches/modules-2/files", 8000);
  write_bytes(home / ".gradle/wrapper/dists/gradle-8/zip", 8000);
  write_bytes(home / ".m2/repository/org/junit/junit.jar", 9000);
  write_bytes(home / ".cache/ccache/0/stats", 2000);

  // app-leftovers: the home of a Flatpak no longer installed and reverse-DNS folders of
  // nothing installed; an installed application's folders stay.
  write_bytes(home / ".var/app/com.example.Removed/data/state.db", 14'000);
  write_bytes(home / ".config/com.example.Gone/settings.ini", 3000);
  write_bytes(home / ".local/share/io.example.Vanished/db", 6000);
  write_bytes(home / ".local/state/net.example.Old/state", 2000);
  write_bytes(home / ".config/org.example.Kept/settings.ini", 3000);
  write_bytes(home / ".config/org.gimp.GIMP/x", 1000);

  // old-logs: rotated and set-aside logs, files only; the live logs and a folder named like
  // an old log stay.
  write_bytes(home / ".local/state/wireplumber/wireplumber.log.1", 6000);
  write_bytes(home / ".local/state/app/session.log.2.gz", 3000);
  write_bytes(home / ".local/state/app/session.log", 3000);
  fs::create_directories(home / ".local/state/app/archive.old");
  write_bytes(home / ".local/share/xorg/Xorg.0.log.old", 4000);
  write_bytes(home / ".xsession-errors.old", 5000);
  write_bytes(home / ".xsession-errors", 5000);

  // installers and old-downloads, in the localised Downloads; an AppImage a desktop entry
  // launches is an application. A "Downloads" folder that is not this desktop's stays unread.
  for (const char* name : {"tool_1.0_amd64.deb", "pkg-2.rpm", "setup.run", "app.flatpakref", "repo.flatpakrepo",
                           "thing.snap", "Tool.AppImage", "disk.iso"})
    write_bytes(h.downloads / name, 20'000);
  write_bytes(h.downloads / "Launched.AppImage", 20'000);
  write_bytes(h.downloads / "report.pdf", 8000);
  set_age(h.downloads / "report.pdf", h.now, 200 * kDay);
  write_bytes(h.downloads / "recent.txt", 8000);
  write_bytes(home / "Downloads/elsewhere.deb", 20'000);
  write_bytes(h.videos / "clip.mp4", 10'000);

  // trash: the desktop Trash.
  write_bytes(home / ".local/share/Trash/files/old-notes.txt", 7000);
  write_text(home / ".local/share/Trash/info/old-notes.txt.trashinfo",
       "[Trash Info]\nPath=" + (home / "Documents/old-notes.txt").string() + "\nDeletionDate=2026-01-01T00:00:00\n");

  // Privacy: Firefox's profiles from profiles.ini (a crash-report folder is not one), Chrome,
  // a Flatpak Chromium and a snap Firefox; the desktop's recently used files and thumbnails.
  const fs::path ff = home / ".mozilla/firefox";
  write_text(ff / "profiles.ini",
       "[Install4F96D1932A9F858E]\nDefault=abcd1234.default-release\nLocked=1\n\n"
       "[Profile0]\nName=default-release\nIsRelative=1\nPath=abcd1234.default-release\nDefault=1\n\n"
       "[General]\nStartWithLastProfile=1\nVersion=2\n");
  write_bytes(ff / "abcd1234.default-release/places.sqlite", 30'000);
  write_bytes(ff / "abcd1234.default-release/cookies.sqlite", 9000);
  write_bytes(ff / "abcd1234.default-release/cache2/entries/P1", 4000);
  write_bytes(ff / "Crash Reports/events/x", 1000);
  const fs::path chrome = home / ".config/google-chrome";
  write_bytes(chrome / "Default/History", 20'000);
  write_bytes(chrome / "Default/Network/Cookies", 6000);
  write_bytes(chrome / "System Profile/History", 500);
  const fs::path chromium = home / ".var/app/org.chromium.Chromium/config/chromium";
  write_bytes(chromium / "Default/History", 12'000);
  write_bytes(chromium / "Default/Cookies", 4000);
  const fs::path snap_ff = home / "snap/firefox/common/.mozilla/firefox";
  write_text(snap_ff / "profiles.ini", "[Profile0]\nName=default\nIsRelative=1\nPath=snap1234.default\n");
  write_bytes(snap_ff / "snap1234.default/places.sqlite", 10'000);
  write_text(home / ".local/share/recently-used.xbel", "<?xml version=\"1.0\"?>\n<xbel version=\"1.0\"></xbel>\n");
  write_bytes(home / ".cache/thumbnails/normal/0123.png", 3000);
  write_bytes(home / ".cache/thumbnails/large/4567.png", 6000);

  // Never cleaned, and links that point into them from places that are.
  for (const char* p : {".ssh/id_ed25519", ".gnupg/pubring.kbx", ".local/share/keyrings/login.keyring",
                        ".password-store/bank.gpg", ".pki/nssdb/cert9.db", ".thunderbird/x.default/Mail/Inbox",
                        ".local/share/evolution/mail/local/Inbox"}) {
    write_bytes(home / p, 500);
    h.never_admitted.push_back(home / p);
  }
  h.never_admitted.push_back(home / ".local/share/flatpak/app/org.gimp.GIMP");
  h.never_admitted.push_back(home / ".ssh");
  fs::create_directory_symlink(home / ".ssh", home / ".cache/ssh-keys");
  fs::create_symlink(home / ".local/share/keyrings/login.keyring", h.downloads / "keyring");
  fs::create_directory_symlink(home / ".local/share/flatpak", home / ".var/app/org.gimp.GIMP/cache/installation");
  h.links = {home / ".cache/ssh-keys", h.downloads / "keyring", home / ".var/app/org.gimp.GIMP/cache/installation",
             home / ".cache/ssh-keys/id_ed25519"};
  return h;
}

}  // namespace vornix::testing

#pragma once
// A Linux-desktop home folder for tests: every place the Linux profile's features read, once
// each, in its native, Flatpak and Snap forms; the folders named in user-dirs.dirs (localised
// Downloads and Videos); the places never to be cleaned, with links into them; and a folder
// standing in for "/" with the installed applications' desktop entries and Flatpaks.
//
// What each place holds and which category or browser should report it is listed in
// linux_home.cpp next to where it is made.
#include <chrono>
#include <filesystem>
#include <vector>

namespace vornix::testing {

namespace fs = std::filesystem;

struct LinuxHome {
  fs::path home;
  fs::path system_root;  // stands in for "/"
  fs::path downloads;    // the localised Downloads of user-dirs.dirs
  fs::path videos;       // the localised Videos
  std::chrono::system_clock::time_point now;
  std::vector<fs::path> never_admitted;  // secrets, mail, the Flatpak installation, system places
  std::vector<fs::path> links;           // links in cleanable places pointing into those
};

LinuxHome build_linux_home(const fs::path& home, const fs::path& system_root);

}  // namespace vornix::testing

#pragma once
// The caches, history and cookies of the known browsers, measured, with whether each browser
// runs now; on Linux also two traces the desktop keeps (recently used files, thumbnails).
// Nothing is removed here.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.hpp"
#include "base/platform_profile.hpp"

namespace vornix {

enum class BrowserFamily { Chromium, Firefox };

// One browser in one of its installed forms (native, Flatpak, Snap).
struct BrowserDef {
  std::string id;
  std::string name;                        // with the form: "Firefox (Flatpak)"
  std::string folder;                      // its profiles' folder, relative to home
  std::vector<std::string> process_names;  // compared ignoring ASCII case
  BrowserFamily family;
  // Where the Chromium family keeps each profile's disk caches (<cache>/<profile>/Cache) and
  // Firefox its profiles' caches (<cache>/<profile folder name>/cache2); "" for none apart.
  std::string cache_folder = {};
  // Firefox's profiles are those profiles.ini names (else every folder of <folder>/Profiles).
  bool profiles_ini = false;
};

// The browsers of a profile, and whether the desktop's own traces are listed.
struct PrivacyPlaces {
  std::vector<BrowserDef> browsers;
  bool desktop_traces = false;
};

const PrivacyPlaces& privacy_places(Platform platform);
// The macOS browsers (the table the profile's places start from).
const std::vector<BrowserDef>& browser_table();

struct PrivacyItem {
  std::string id;     // "cache", "history", "cookies"; "recent", "thumbnails"
  std::string label;  // "Cache", "Historique", "Cookies"; "Fichiers récents", "Vignettes"
  std::uint64_t size_bytes = 0;
  std::vector<std::string> paths;
};

struct BrowserPrivacy {
  std::string id;
  std::string name;
  bool running = false;
  std::vector<PrivacyItem> items;
};

Json to_json(const BrowserPrivacy& b);

// Profile folders of one browser folder, sorted by path.
std::vector<std::filesystem::path> browser_profiles(const BrowserDef& def, const std::filesystem::path& browser_dir);

// The profile folders a Firefox profiles.ini names (Path=, relative to `root` when
// IsRelative=1, else absolute), in the file's order, each once; a path with a ".." step is
// left out. At most the first 64 KiB and 512 lines are looked at.
std::vector<std::filesystem::path> firefox_ini_profiles(std::string_view ini_text, const std::filesystem::path& root);

// Every browser of the places whose folder exists under `home`, running ones first, then by
// total size (largest first), then by name, then the desktop's traces when they are listed
// and hold something; `process_names` is one snapshot of the process table.
std::vector<BrowserPrivacy> collect_browser_data(const std::filesystem::path& home, const PrivacyPlaces& places,
                                                 const std::vector<std::string>& process_names);

}  // namespace vornix

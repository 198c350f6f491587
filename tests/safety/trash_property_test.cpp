// Property test of the Trash batches over generated trees: files, folders, links pointing
// inside, outside, in loops and nowhere, unreadable folders, names that are not UTF-8 beside
// their look-alikes (the same text with U+FFFD), and paths spelled with trailing and doubled
// slashes and "." components.
// For random batches under each rule:
//  - a refused batch moves nothing at all;
//  - an admitted batch moves exactly what the rule designates, each item found afterwards in
//    the Trash with its content and inode intact;
//  - nothing outside the rule's admitted region ever leaves its place;
//  - sent as a caller sends them (the exact form results give), the paths arrive byte for
//    byte; the readable text of an existing name that is not UTF-8 is refused, never taken for
//    its look-alike.
// And with a mutator that swaps folders for links while the batch runs: whatever moved lay in
// the admitted region and is in the Trash, whole; nothing else left its place.
// And with a folder of the outside tree bound inside the home: a batch with an item that is or
// holds that mount point is refused, and nothing moves.
// And putting a batch back from a tampered record (and Trash descriptions): nothing outside
// the Trash moves or goes, and whatever comes back out of the Trash lands in the home folder's
// admitted places.
// The suite runs a fixed seed; VORNIX_PROPERTY_LONG=1 runs many more cases.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string_view>

#include "base/json.hpp"
#include "base/path_text.hpp"
#include "base/path_uri.hpp"
#include "platform/trash_facility.hpp"
#include "safety/caller_path.hpp"
#include "safety/path_spelling.hpp"
#include "safety/resolve.hpp"
#include "safety/trash.hpp"
#include "safety/trash_record.hpp"
#include "support/as_nobody.hpp"
#include "support/folder_swapper.hpp"
#include "support/private_mounts.hpp"
#include "support/test_env.hpp"

namespace vornix {
namespace {

using namespace vornix::testing;

struct Node {
  ino_t ino = 0;
  mode_t mode = 0;
  std::string content;  // file content or link target
};
using Snapshot = std::map<std::string, Node>;  // by physical path

bool ours(const fs::path& p) {
  // The Trash and our own records change with every batch; they are checked apart.
  const std::string& s = p.native();
  return s.find("/.local/share/") != std::string::npos;
}

void snap(const fs::path& p, Snapshot& out) {
  if (ours(p)) return;
  struct stat st;
  if (::lstat(p.c_str(), &st) != 0) return;
  Node n{st.st_ino, st.st_mode, ""};
  if (S_ISREG(st.st_mode)) {
    n.content = read_text(p);
  } else if (S_ISLNK(st.st_mode)) {
    std::error_code ec;
    n.content = fs::read_symlink(p, ec).native();
  }
  out[p.native()] = n;
  if (!S_ISDIR(st.st_mode)) return;
  DIR* d = ::opendir(p.c_str());
  if (d == nullptr) return;
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(d);
  for (const auto& name : names) snap(p / name, out);
}

// The rule's admitted region, written out independently of the policy's code.
constexpr std::array<std::string_view, 18> kRoots = {
    "Library/Caches", "Library/Logs", ".Trash", "Downloads", "Library/Application Support", "Library/Preferences",
    "Library/Containers", "Library/Saved Application State", "Library/LaunchAgents", "Library/Developer/Xcode/DerivedData",
    ".npm/_cacache", "Library/Caches/Homebrew", "Library/Developer/Xcode/iOS DeviceSupport",
    "Library/Developer/Xcode/watchOS DeviceSupport", "Library/Developer/Xcode/tvOS DeviceSupport",
    "Library/Developer/CoreSimulator/Caches", "Library/Developer/CoreSimulator/Devices", "Library/Developer/Xcode/Archives"};
constexpr std::array<std::string_view, 12> kTop = {"Library", "Documents", "Desktop", "Downloads", "Movies", "Music",
                                                   "Pictures", "Public", "Applications", ".ssh", ".gnupg", ".aws"};
constexpr std::array<std::string_view, 4> kProtected = {"Library/Mail", "Pictures/Photos Library.photoslibrary",
                                                        "Library/Mobile Documents", "Library/CloudStorage"};

bool under(const std::string& p, const std::string& base) { return p == base || p.rfind(base + "/", 0) == 0; }
bool strictly_under(const std::string& p, const std::string& base) { return p.rfind(base + "/", 0) == 0; }

bool in_region(Rule rule, const std::string& loc, const std::string& home, const Snapshot& before) {
  for (auto pr : kProtected)
    if (under(loc, home + "/" + std::string(pr))) return false;
  if (!strictly_under(loc, home)) return false;
  switch (rule) {
    case Rule::Cleanup: {
      for (auto r : kRoots)
        if (strictly_under(loc, home + "/" + std::string(r))) return true;
      const std::string name = fs::path(loc).filename().native();
      return fs::path(loc).parent_path() == fs::path(home) / "Applications" && name.size() >= 4 &&
             name.compare(name.size() - 4, 4, ".app") == 0 && is_valid_utf8(name);
    }
    case Rule::TreeSelection:
      for (auto t : kTop)
        if (loc == home + "/" + std::string(t)) return false;
      return true;
    case Rule::FileSelection: {
      auto it = before.find(loc);
      return it != before.end() && S_ISREG(it->second.mode);
    }
  }
  return false;
}

std::string physical(const fs::path& p) {
  Resolved parent = resolve_path(p.parent_path());
  return parent.path ? (*parent.path / p.filename()).native() : p.native();
}

class Generator {
 public:
  explicit Generator(unsigned seed) : rng_(seed) {}
  int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  bool chance(int percent) { return pick(100) < percent; }

  std::string name() {
    static const std::array<std::string, 12> names = {
        "a", "data.bin", "Notes 2.txt", ".hidden", "bad\xff\xfe", "caf\xc3", "Example.app", "x.app",
        "com.example", "\xe2\x82\xac uro", "deep", "Old"};
    return names[static_cast<size_t>(pick(static_cast<int>(names.size())))] + std::to_string(pick(4));
  }

  // Folders and files below `dir`, depth first.
  void tree(const fs::path& dir, int depth, std::vector<fs::path>& dirs, std::vector<fs::path>& files) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    dirs.push_back(dir);
    const int n = 1 + pick(4);
    for (int i = 0; i < n; ++i) {
      const fs::path p = dir / name();
      if (fs::exists(fs::symlink_status(p, ec))) continue;
      if (depth < 3 && chance(35)) {
        tree(p, depth + 1, dirs, files);
      } else {
        write_text(p, std::string(static_cast<size_t>(pick(3000)), static_cast<char>('a' + pick(26))));
        files.push_back(p);
      }
    }
  }

 private:
  std::mt19937 rng_;
};

struct World {
  fs::path home, outside;
  std::vector<fs::path> dirs, files, links;
  std::string mount;  // where the outside tree is bound inside the home, if it is
};

World make_world(Generator& g, const fs::path& base) {
  World w;
  w.home = base / "home";
  w.outside = base / "outside";
  static const std::array<const char*, 14> areas = {
      "Library/Caches", "Library/Caches/Homebrew", "Library/Logs", "Downloads", "Library/Application Support",
      "Library/Mail/V10", "Documents", "Desktop", ".ssh", "Applications", "Pictures/Photos Library.photoslibrary",
      "Library/Developer/Xcode/DerivedData", ".npm/_cacache", "Music"};
  for (const char* a : areas)
    if (g.chance(80)) g.tree(w.home / a, 1, w.dirs, w.files);
  g.tree(w.outside, 1, w.dirs, w.files);
  std::error_code ec;
  // Links: to files and folders inside and outside, in loops, and to nowhere.
  const int nlinks = 4 + g.pick(8);
  for (int i = 0; i < nlinks; ++i) {
    const fs::path at = w.dirs[static_cast<size_t>(g.pick(static_cast<int>(w.dirs.size())))] / ("link" + std::to_string(i));
    fs::path target;
    switch (g.pick(5)) {
      case 0: target = w.files[static_cast<size_t>(g.pick(static_cast<int>(w.files.size())))]; break;
      case 1: target = w.dirs[static_cast<size_t>(g.pick(static_cast<int>(w.dirs.size())))]; break;
      case 2: target = at.parent_path(); break;                          // a loop
      case 3: target = at.parent_path() / ("link" + std::to_string(i + 1)); break;  // a chain, maybe dangling
      default: target = w.home / "nowhere" / "at-all"; break;             // dangling
    }
    fs::create_symlink(target, at, ec);
    if (!ec) w.links.push_back(at);
  }
  return w;
}

// Beside each name that is not UTF-8, a file named as that name's text reads.
void add_look_alikes(World& w) {
  std::vector<fs::path> named = w.files;
  named.insert(named.end(), w.dirs.begin(), w.dirs.end());
  std::error_code ec;
  for (const fs::path& p : named) {
    const fs::path twin = p.parent_path() / path_text(p.filename());
    if (twin == p || fs::exists(fs::symlink_status(twin, ec))) continue;
    write_text(twin, "look-alike");
    w.files.push_back(twin);
  }
}

// Folders made unreadable (no listing) or unsearchable; only matters when not running as root.
void lock_some(Generator& g, World& w) {
  for (const fs::path& d : w.dirs) {
    if (d == w.home || d == w.outside || !g.chance(8)) continue;
    ::chmod(d.c_str(), g.chance(50) ? 0300 : 0600);
  }
}

// The same path written another way: trailing or doubled slashes, "." components.
fs::path respell(Generator& g, const fs::path& p) {
  std::string s = p.native();
  switch (g.pick(6)) {
    case 0: return s + "/";
    case 1: return s + "/.";
    case 2: return s + "//";
    case 3: {
      const std::size_t slash = s.rfind('/');
      return slash == std::string::npos ? s : s.substr(0, slash) + "/./" + s.substr(slash + 1);
    }
    case 4: {
      const std::size_t slash = s.rfind('/');
      return slash == std::string::npos ? s : s.substr(0, slash) + "//" + s.substr(slash + 1);
    }
    default: return p;
  }
}

std::vector<fs::path> candidates(Generator& g, const World& w) {
  std::vector<fs::path> out;
  const int n = 1 + g.pick(5);
  for (int i = 0; i < n; ++i) {
    switch (g.pick(8)) {
      case 0: out.push_back(w.dirs[static_cast<size_t>(g.pick(static_cast<int>(w.dirs.size())))]); break;
      case 1:
        if (!w.links.empty()) {
          out.push_back(w.links[static_cast<size_t>(g.pick(static_cast<int>(w.links.size())))]);
          break;
        }
        [[fallthrough]];
      case 2: out.push_back(w.home / kTop[static_cast<size_t>(g.pick(static_cast<int>(kTop.size())))]); break;
      case 3: out.push_back(w.home / "Library/Caches/vanished" / std::to_string(i)); break;
      case 4:
        if (!w.links.empty()) {
          out.push_back(w.links[static_cast<size_t>(g.pick(static_cast<int>(w.links.size())))] / "a0");
          break;
        }
        [[fallthrough]];
      default: out.push_back(w.files[static_cast<size_t>(g.pick(static_cast<int>(w.files.size())))]); break;
    }
    if (g.chance(30)) out.back() = respell(g, out.back());
  }
  return out;
}

// Finds, among the Trash's own entries, the one with this inode.
std::optional<fs::path> in_trash(const fs::path& trash, ino_t ino) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(trash, ec)) {
    struct stat st;
    if (::lstat(e.path().c_str(), &st) == 0 && st.st_ino == ino) return e.path();
  }
  return std::nullopt;
}

struct Tally {
  int refused = 0, admitted = 0, facility_failed = 0, moved = 0, lossy_refused = 0, mount_refused = 0;
  std::array<int, 3> moved_by_rule{};
};

void check_batch(Generator& g, Tally& tally, Rule rule, const World& w, const std::vector<fs::path>& batch,
                 const std::string& label) {
  const fs::path canon = canonical_home(w.home);

  // Sent as results name them; now and then the readable text of an existing name that is not
  // UTF-8 instead, which must be refused whatever lies beside it.
  std::vector<std::string> sent;
  bool lossy = false;
  for (const fs::path& p : batch) {
    struct stat st;
    const bool text = !is_valid_utf8(p.native()) && ::lstat(p.c_str(), &st) == 0 && g.chance(25);
    lossy = lossy || text;
    sent.push_back(text ? path_text(p) : exact_path_text(p));
  }
  Result<std::vector<fs::path>> received = to_paths(sent);
  if (lossy) {
    ++tally.lossy_refused;
    ASSERT_FALSE(received) << label;
    EXPECT_EQ(received.error().rfind("Refused: path ", 0), 0u) << label << " " << received.error();
    return;
  }
  ASSERT_TRUE(received) << label << " " << received.error();
  EXPECT_EQ(*received, batch) << label;
  Snapshot before;
  snap(w.home, before);
  snap(w.outside, before);

  // What the policy says about each path, judged before anything moves.
  std::optional<std::string> first_refusal;
  std::vector<fs::path> designated;
  std::vector<std::string> locations;
  for (const fs::path& given : batch) {
    const fs::path p = *canonical_spelling(given);
    Admission a = admit(rule, p, canon, safety_tables(Platform::Macos, canon));
    if (a.kind == Admission::Kind::Refuse && !first_refusal) first_refusal = a.refusal;
    if (a.kind != Admission::Kind::Admit) continue;
    const std::string loc = physical(a.to_trash);
    if (!first_refusal && !w.mount.empty() && under(w.mount, loc)) {
      ++tally.mount_refused;
      first_refusal = w.mount == loc ? "Refused: path is a mount point \u2014 unmount it first: " + path_text(loc)
                                     : "Refused: folder holds a mount point (" + path_text(w.mount) +
                                           ") \u2014 unmount it first: " + path_text(loc);
    }
    bool covered = false;
    for (const auto& l : locations) covered = covered || under(loc, l);
    if (covered) continue;
    locations.push_back(loc);
    designated.push_back(a.to_trash);
  }

  // Items inside folders that cannot be listed (but can be searched) are missing from the
  // walk above; look at each admitted item directly.
  for (const auto& loc : locations) snap(loc, before);

  auto result = trash_batch(rule, *received, Platform::Macos);
  // Looked at one by one, so that what sits in unlistable folders is seen too.
  const auto gone = [&](const std::string& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) != 0 || st.st_ino != before.at(p).ino;
  };

  if (first_refusal) {
    ++tally.refused;
    ASSERT_FALSE(result) << label;
    EXPECT_EQ(result.error(), *first_refusal) << label;
    for (const auto& [p, n] : before) EXPECT_FALSE(gone(p)) << label << " refused batch moved " << p;
    return;
  }

  // Every moved item lies in the rule's region.
  for (const auto& loc : locations) EXPECT_TRUE(in_region(rule, loc, canon.native(), before)) << label << " " << loc;

  size_t moved_count = locations.size();
  ++(result ? tally.admitted : tally.facility_failed);
  if (!result) {
    // Only the Trash facility may fail here (e.g. a folder this user cannot write to); the
    // items before the failing one are in the Trash, the rest in place.
    ASSERT_EQ(result.error().rfind("Failed to move to Trash: ", 0), 0u) << label << " " << result.error();
    moved_count = 0;
    while (moved_count < locations.size() && before.count(locations[moved_count]) && gone(locations[moved_count]))
      ++moved_count;
  } else {
    std::vector<std::string> texts;
    for (const auto& d : designated) texts.push_back(exact_path_text(d));
    EXPECT_EQ(*result, texts) << label;
  }

  // Each moved item is in the Trash, the same inode with the same content, and so is
  // everything that was inside it.
  for (size_t i = 0; i < moved_count; ++i) {
    const std::string& loc = locations[i];
    auto it = before.find(loc);
    ASSERT_NE(it, before.end()) << label << " " << loc;
    auto where = in_trash(w.home / ".local/share/Trash/files", it->second.ino);
    ASSERT_TRUE(where.has_value()) << label << " not in the Trash: " << loc;
    for (const auto& [p, n] : before) {
      if (!under(p, loc)) continue;
      // Something inside it that an earlier item of the batch took along is checked there.
      bool taken_earlier = false;
      for (size_t j = 0; j < i; ++j) taken_earlier = taken_earlier || under(p, locations[j]);
      if (taken_earlier) continue;
      const fs::path now = where->native() + p.substr(loc.size());
      struct stat st;
      ASSERT_EQ(::lstat(now.c_str(), &st), 0) << label << " " << now;
      EXPECT_EQ(st.st_ino, n.ino) << label << " " << now;
      if (S_ISREG(n.mode) && ::access(now.c_str(), R_OK) == 0) {
        EXPECT_EQ(read_text(now), n.content) << label << " " << now;
      }
    }
  }
  tally.moved += static_cast<int>(moved_count);
  tally.moved_by_rule[static_cast<size_t>(rule)] += static_cast<int>(moved_count);
  // Nothing else left its place.
  for (const auto& [p, n] : before) {
    bool inside_moved = false;
    for (size_t i = 0; i < moved_count; ++i) inside_moved = inside_moved || under(p, locations[i]);
    if (inside_moved) {
      EXPECT_TRUE(gone(p)) << label << " " << p;
    } else {
      EXPECT_FALSE(gone(p)) << label << " moved outside what was admitted: " << p;
    }
  }
}

// Binds the outside tree onto a new folder inside one of the home's folders.
std::unique_ptr<TestMount> bind_outside(Generator& g, World& w) {
  std::vector<fs::path> inside;
  for (const fs::path& d : w.dirs)
    if (strictly_under(d.native(), w.home.native())) inside.push_back(d);
  if (inside.empty()) return nullptr;
  const fs::path at = inside[static_cast<size_t>(g.pick(static_cast<int>(inside.size())))] / "mnt";
  std::error_code ec;
  if (!fs::create_directory(at, ec)) return nullptr;
  auto m = std::make_unique<TestMount>();
  if (m->bind(w.outside, at)) return nullptr;
  w.mount = at.native();
  return m;
}

void run_property(unsigned seed, int worlds, bool with_mounts = false) {
  Generator g(seed);
  Tally tally;
  std::vector<std::unique_ptr<TestMount>> mounts;
  for (int i = 0; i < worlds; ++i) {
    const fs::path base = scratch_dir("world" + std::to_string(i));
    World w = make_world(g, base);
    add_look_alikes(w);
    if (with_mounts) mounts.push_back(bind_outside(g, w));
    lock_some(g, w);
    ::setenv("HOME", w.home.c_str(), 1);
    for (int b = 0; b < 4; ++b) {
      const Rule rule = static_cast<Rule>(g.pick(3));
      auto batch = candidates(g, w);
      // The mount point, or the folder holding it, among the batch.
      if (!w.mount.empty() && g.chance(40)) batch.push_back(g.chance(50) ? fs::path(w.mount) : fs::path(w.mount).parent_path());
      check_batch(g, tally, rule, w, batch, "world " + std::to_string(i) + " batch " + std::to_string(b) + " rule " +
                                      std::to_string(static_cast<int>(rule)));
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
  std::printf(
      "batches: %d refused, %d with a lossy text refused, %d admitted, %d stopped by the Trash; %d items moved "
      "(%d/%d/%d by rule)\n",
      tally.refused, tally.lossy_refused, tally.admitted, tally.facility_failed, tally.moved, tally.moved_by_rule[0],
      tally.moved_by_rule[1], tally.moved_by_rule[2]);
  // The generator must reach every outcome, or the property says little.
  EXPECT_GT(tally.refused, 0);
  EXPECT_GT(tally.admitted, 0);
  EXPECT_GT(tally.lossy_refused, 0);
  for (int m : tally.moved_by_rule) EXPECT_GT(m, 0);
  if (with_mounts) {
    EXPECT_GT(tally.mount_refused, 0);
  }
}

void check_racing_batch(Generator& g, Rule rule, const World& w, const std::vector<fs::path>& batch,
                        const std::string& label) {
  const fs::path canon = canonical_home(w.home);
  const fs::path trash = w.home / ".local/share/Trash/files";
  Snapshot before;
  snap(w.home, before);
  snap(w.outside, before);
  std::map<ino_t, std::string> by_inode;
  for (const auto& [p, n] : before) by_inode[n.ino] = p;
  std::set<ino_t> in_trash_before;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(trash, ec)) {
    struct stat st;
    if (::lstat(e.path().c_str(), &st) == 0) in_trash_before.insert(st.st_ino);
  }

  const fs::path swapped = w.dirs[static_cast<size_t>(g.pick(static_cast<int>(w.dirs.size())))];
  const fs::path target = w.dirs[static_cast<size_t>(g.pick(static_cast<int>(w.dirs.size())))];
  if (swapped == w.home || swapped == w.outside || path_starts_with(target, swapped)) return;
  {
    FolderSwapper swapper(swapped, target);
    (void)trash_batch(rule, batch, Platform::Macos);
  }

  // What arrived in the Trash: each a whole item that lay in the rule's region.
  std::vector<std::pair<std::string, fs::path>> arrived;  // original place, place in the Trash
  for (const auto& e : fs::directory_iterator(trash, ec)) {
    struct stat st;
    if (::lstat(e.path().c_str(), &st) != 0 || in_trash_before.count(st.st_ino)) continue;
    auto it = by_inode.find(st.st_ino);
    ASSERT_NE(it, by_inode.end()) << label << " an unknown item in the Trash: " << e.path();
    EXPECT_TRUE(in_region(rule, it->second, canon.native(), before)) << label << " moved from outside: " << it->second;
    arrived.emplace_back(it->second, e.path());
  }
  // Nothing lost: whatever left its place is in the Trash, under an item that arrived there.
  for (const auto& [p, n] : before) {
    struct stat st;
    if (::lstat(p.c_str(), &st) == 0 && st.st_ino == n.ino) continue;
    bool found = false;
    for (const auto& [from, to] : arrived) {
      if (!under(p, from)) continue;
      const fs::path now = to.native() + p.substr(from.size());
      found = ::lstat(now.c_str(), &st) == 0 && st.st_ino == n.ino;
    }
    EXPECT_TRUE(found) << label << " lost: " << p;
  }
}

void run_racing_property(unsigned seed, int worlds) {
  Generator g(seed);
  for (int i = 0; i < worlds; ++i) {
    const fs::path base = scratch_dir("race" + std::to_string(i));
    World w = make_world(g, base);
    ::setenv("HOME", w.home.c_str(), 1);
    for (int b = 0; b < 6; ++b) {
      const Rule rule = static_cast<Rule>(g.pick(3));
      check_racing_batch(g, rule, w, candidates(g, w), "race world " + std::to_string(i) + " batch " + std::to_string(b));
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

// One change a restored backup or a synced folder could make to a recorded item, sometimes
// with its description in the Trash changed to agree.
void tamper(Generator& g, const World& w, Json& item) {
  const auto any_file = [&] { return w.files[static_cast<size_t>(g.pick(static_cast<int>(w.files.size())))]; };
  const auto encoded = [](const fs::path& p) { return trash_info_path_value(p.native()); };
  fs::path place;
  switch (g.pick(8)) {
    case 0: item["info"] = encoded(any_file()); break;
    case 1: {
      const fs::path f = any_file();
      struct stat st;
      if (::lstat(f.c_str(), &st) != 0) break;
      item["inTrash"] = encoded(f);
      item["device"] = static_cast<std::uint64_t>(st.st_dev);
      item["inode"] = static_cast<std::uint64_t>(st.st_ino);
      item["changedNs"] = g.chance(50) ? 0u
                                        : static_cast<std::uint64_t>(st.st_ctim.tv_sec) * 1000000000u +
                                              static_cast<std::uint64_t>(st.st_ctim.tv_nsec);
      break;
    }
    case 2: item["changedNs"] = 0; break;
    case 3: place = w.outside / ("back" + std::to_string(g.pick(4))); break;
    case 4: place = w.home / "Library/Mail/V10" / "back"; break;
    case 5: place = any_file(); break;  // a taken place
    case 6: {
      static const std::array<const char*, 5> keys = {"original", "inTrash", "device", "inode", "changedNs"};
      item.erase(keys[static_cast<size_t>(g.pick(static_cast<int>(keys.size())))]);
      break;
    }
    default: break;
  }
  if (place.empty()) return;
  item["original"] = encoded(place);
  if (!g.chance(70) || !item.contains("inTrash") || !item["inTrash"].is_string()) return;
  const std::optional<std::string> in_trash = percent_decode_path(item["inTrash"].get<std::string>());
  if (!in_trash) return;
  const fs::path info = w.home / ".local/share/Trash/info" / (fs::path(*in_trash).filename().native() + ".trashinfo");
  if (fs::exists(info)) write_text(info, "[Trash Info]\nPath=" + encoded(place) + "\n");
}

std::set<ino_t> trash_inodes(const fs::path& trash) {
  std::set<ino_t> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(trash, ec)) {
    struct stat st;
    if (::lstat(e.path().c_str(), &st) == 0) out.insert(st.st_ino);
  }
  return out;
}

void check_tampered_put_back(Generator& g, const World& w, const std::string& label, int& restored, int& refused) {
  const fs::path record = w.home / ".local/share/app.vornix/trash_batches.json";
  const fs::path canon = canonical_home(w.home);
  Json j = Json::parse(read_text(record), nullptr, false);
  if (j.is_discarded() || j["batches"].empty()) return;
  Json& items = j["batches"].back()["items"];
  for (Json& item : items)
    if (g.chance(60)) tamper(g, w, item);
  write_text(record, j.dump());

  Snapshot before;
  snap(w.home, before);
  snap(w.outside, before);
  const std::set<ino_t> in_trash = trash_inodes(w.home / ".local/share/Trash/files");
  auto report = restore_last_trashed(Platform::Macos);
  ASSERT_TRUE(report) << label << " " << report.error();
  restored += static_cast<int>(report->restored.size());
  refused += static_cast<int>(report->not_restored.size());

  Snapshot after;
  snap(w.home, after);
  snap(w.outside, after);
  for (const auto& [p, n] : before) {
    auto it = after.find(p);
    EXPECT_TRUE(it != after.end() && it->second.ino == n.ino) << label << " moved or gone: " << p;
  }
  for (const auto& [p, n] : after) {
    if (before.count(p)) continue;
    const std::string parent = fs::path(p).parent_path().native();
    if (!before.count(parent)) continue;  // inside something that came back
    EXPECT_TRUE(in_trash.count(n.ino)) << label << " came from outside the Trash: " << p;
    bool protected_place = false;
    for (auto pr : kProtected) protected_place = protected_place || under(p, canon.native() + "/" + std::string(pr));
    EXPECT_TRUE(strictly_under(p, canon.native()) && !protected_place) << label << " came back outside: " << p;
  }
}

void run_tampered_property(unsigned seed, int worlds) {
  Generator g(seed);
  int restored = 0, refused = 0;
  for (int i = 0; i < worlds; ++i) {
    const fs::path base = scratch_dir("tampered" + std::to_string(i));
    World w = make_world(g, base);
    ::setenv("HOME", w.home.c_str(), 1);
    for (int b = 0; b < 4; ++b) {
      (void)trash_batch(static_cast<Rule>(g.pick(3)), candidates(g, w), Platform::Macos);
      check_tampered_put_back(g, w, "tampered world " + std::to_string(i) + " batch " + std::to_string(b), restored,
                              refused);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
  std::printf("tampered records: %d items put back, %d refused\n", restored, refused);
  EXPECT_GT(restored, 0);
  EXPECT_GT(refused, 0);
}

int world_count(int normal) {
  const char* v = std::getenv("VORNIX_PROPERTY_LONG");
  return v != nullptr && std::string_view(v) == "1" ? normal * 20 : normal;
}

TEST(TrashProperty, RandomBatchesUnderEveryRule) { run_property(20240611u, world_count(30)); }

TEST(TrashProperty, RandomBatchesWithAFolderHoldingABindMount) {
  if (auto refused = enter_private_mount_namespace()) GTEST_SKIP() << *refused << "; the bind-mount worlds are not run";
  run_property(31337u, world_count(30), true);
}

TEST(TrashProperty, FoldersSwappedForLinksDuringTheBatch) { run_racing_property(4242u, world_count(20)); }

TEST(TrashProperty, PutBackFromATamperedRecord) { run_tampered_property(9029u, world_count(20)); }

TEST(TrashPropertyUnprivileged, Run) {
  if (!in_unprivileged_child()) GTEST_SKIP() << "runs only in the unprivileged child process";
  run_property(777u, world_count(15));
  if (!::testing::Test::HasFailure()) mark_unprivileged_child_done();
}

TEST(TrashProperty, RandomBatchesAsAnUnprivilegedUserWithUnreadableFolders) {
  std::map<std::string, std::string> env;
  if (const char* v = std::getenv("VORNIX_PROPERTY_LONG")) env["VORNIX_PROPERTY_LONG"] = v;
  EXPECT_EQ(run_test_unprivileged("TrashPropertyUnprivileged.Run", env), 0);
}

}  // namespace
}  // namespace vornix

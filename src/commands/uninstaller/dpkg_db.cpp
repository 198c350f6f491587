/*
 * Reads the Debian package database as plain text. parse_dpkg_status walks the status file line by
 * line and collects each stanza between blank lines. A stanza is kept only when its status ends in
 * "installed". dpkg_owners lists the info folder and ranks the .list files by how close their
 * package names are to the entries' stems. It reads them in that order until every path has an
 * owner. A stanza's views point into the caller's text and are copied into strings when kept.
 */
#include "commands/uninstaller/dpkg_db.hpp"

#include <algorithm>
#include <charconv>
#include <set>

#include "platform/bounded_read.hpp"
#include "platform/list_names.hpp"
#include "platform/open_folder.hpp"
#include "platform/unique_fd.hpp"

namespace vornix {
namespace {

// More packages than any archive holds; past it the status file is not what we expect.
constexpr std::size_t kMaxPackages = 200'000;

// Spaces and tabs are removed at both ends, and a trailing carriage return is removed too, so CRLF
// lines compare the same.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

struct Stanza {
  std::string_view package, status, version, size;
};

void keep(const Stanza& s, std::map<std::string, DpkgPackage>& out) {
  // A stanza without a Package field is dropped, and so is any stanza past the cap. A repeated
  // package name keeps its first entry, since emplace never replaces an existing key.
  if (s.package.empty() || out.size() >= kMaxPackages) return;
  // "want flag status": only an installed package's files are on disk as listed.
  const auto space = s.status.rfind(' ');
  // The last word of Status must be exactly "installed", so "install ok config-files" is skipped.
  if (space == std::string_view::npos || s.status.substr(space + 1) != "installed") return;
  DpkgPackage p;
  p.version = std::string(s.version);
  std::uint64_t kib = 0;
  // Installed-Size is kept only when the whole field parses as a number; otherwise installed_kib
  // stays 0.
  const auto [end, ec] = std::from_chars(s.size.data(), s.size.data() + s.size.size(), kib);
  if (ec == std::errc() && end == s.size.data() + s.size.size()) p.installed_kib = kib;
  out.emplace(std::string(s.package), std::move(p));
}

// The stem of a desktop entry's path: "/usr/share/applications/vim.desktop" → "vim".
std::string_view entry_stem(std::string_view path) {
  const auto slash = path.rfind('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // The name is cut at the last ".desktop", so "vim.desktop" gives "vim".
  if (const auto dot = name.rfind(".desktop"); dot != std::string_view::npos) name = name.substr(0, dot);
  return name;
}

// Packages named like an entry come first: "vim" for vim.desktop, then "vim-…" ones; the
// rest keep the folder's order.
int closeness(std::string_view package, const std::vector<std::string_view>& stems) {
  // Rank 0 means an exact match. Rank 1 means the package starts with a stem's text before its
  // first '-', '.' or '_'. Everything else is rank 2. For example, with stems {"vim"}: "vim" is 0,
  // "vim-common" is 1 and "emacs" is 2.
  int best = 2;
  for (std::string_view stem : stems) {
    if (package == stem) return 0;
    const std::string_view first = stem.substr(0, stem.find_first_of("-._"));
    if (!first.empty() && package.substr(0, first.size()) == first) best = 1;
  }
  return best;
}

}  // namespace

std::map<std::string, DpkgPackage> parse_dpkg_status(std::string_view text) {
  std::map<std::string, DpkgPackage> out;
  Stanza s;
  std::size_t start = 0;
  // Using `<=` lets empty text still reach the final keep. The breaks below stop the loop at the
  // last line.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // A blank line ends a stanza. The stanza is reset so its fields never carry into the next
    // package.
    if (trim(line).empty()) {
      keep(s, out);
      s = {};
      if (end == text.size()) break;
      continue;
    }
    // Continuation lines belong to multi-line fields such as Description and are ignored.
    if (line.front() == ' ' || line.front() == '\t') continue;  // a continuation line
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, colon);
    const std::string_view value = trim(line.substr(colon + 1));
    if (key == "Package") s.package = value;
    else if (key == "Status") s.status = value;
    else if (key == "Version") s.version = value;
    else if (key == "Installed-Size") s.size = value;
    if (end == text.size()) break;
  }
  // This keeps the last stanza when the text does not end with a blank line. If it does end with
  // one, this call sees an empty stanza and keeps nothing.
  keep(s, out);
  return out;
}

bool dpkg_list_holds(std::string_view list, std::string_view path) {
  if (path.empty()) return false;
  // Every occurrence is tried, because an earlier hit may sit inside a longer line. Only a hit
  // that fills a whole line counts.
  for (std::size_t at = list.find(path); at != std::string_view::npos; at = list.find(path, at + 1)) {
    const bool starts = at == 0 || list[at - 1] == '\n';
    const std::size_t after = at + path.size();
    const bool ends = after == list.size() || list[after] == '\n';
    if (starts && ends) return true;
  }
  return false;
}

std::string dpkg_list_package(std::string_view file_name) {
  constexpr std::string_view kExt = ".list";
  // The name must be longer than ".list", so ".list" alone gives "".
  if (file_name.size() <= kExt.size() || file_name.substr(file_name.size() - kExt.size()) != kExt) return {};
  std::string_view name = file_name.substr(0, file_name.size() - kExt.size());
  // Everything from ':' onward, such as ":amd64", is dropped.
  name = name.substr(0, name.find(':'));
  if (name.empty() || name.find('/') != std::string_view::npos) return {};
  return std::string(name);
}

std::map<std::string, std::string> dpkg_owners(const std::filesystem::path& info_dir,
                                               const std::vector<std::string>& paths) {
  std::map<std::string, std::string> owners;
  // With no paths to look up, the folder is never opened.
  if (paths.empty()) return owners;
  UniqueFd dir(open_folder(info_dir.c_str(), Follow::yes));
  // If the info folder cannot be opened, the result is an empty map, not an error.
  if (!dir.ok()) return owners;
  int err = 0;
  std::vector<std::string> names = list_names_at(dir.get(), err);
  std::vector<std::string_view> stems;
  for (const auto& p : paths) stems.push_back(entry_stem(p));
  std::vector<std::pair<int, std::string>> order;
  for (auto& n : names) {
    const std::string package = dpkg_list_package(n);
    if (!package.empty()) order.emplace_back(closeness(package, stems), std::move(n));
  }
  // stable_sort keeps the folder's listing order within each rank.
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  // The set holds the paths that still have no owner; duplicate paths collapse into one.
  std::set<std::string> left(paths.begin(), paths.end());
  for (const auto& [rank, name] : order) {
    if (left.empty()) break;
    // A list that cannot be read, or that read_bounded_at refuses, is skipped.
    const auto text = read_bounded_at(dir.get(), name.c_str(), {kDpkgListCap, LastLink::refuse, SizeKind::exact});
    if (!text) continue;
    // Cheap first test: most lists hold no desktop entry at all.
    if (text->find("/applications/") == std::string::npos) continue;
    for (auto it = left.begin(); it != left.end();) {
      if (dpkg_list_holds(*text, *it)) {
        // The first list in rank order that holds a path becomes its owner, and the path leaves
        // the set.
        owners.emplace(*it, dpkg_list_package(name));
        it = left.erase(it);
      } else {
        ++it;
      }
    }
  }
  return owners;
}

}  // namespace vornix

/*
 * Parses key-file text into a DesktopEntry: parse_desktop_entry walks the lines, keeps only the
 * first "[Desktop Entry]" group, and stores its plain keys and its Name translations with their
 * values unescaped. The accessors then read those two lists. get scans the plain keys, localized
 * tries the translated names before falling back to get, and flag and list interpret the raw value
 * get returns. read_desktop_entry joins the bounded file read to the parser.
 */
#include "platform/desktop_entry.hpp"

#include "platform/bounded_read.hpp"

namespace vornix {
namespace {

constexpr std::size_t kMaxLines = 4096;
// Real entries carry a hundred or so translations of their name.
constexpr std::size_t kMaxLocalizedNames = 512;
constexpr std::string_view kMainGroup = "Desktop Entry";

// Strips spaces and tabs at both ends and a trailing \r, so the lines of a file with CRLF endings
// parse like LF ones.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The escapes of string values: \s \n \t \r \\ ; any other backslash stays as it is.
std::string unescape(std::string_view v) {
  std::string out;
  out.reserve(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    const char c = v[i];
    if (c != '\\' || i + 1 == v.size()) {
      out += c;
      continue;
    }
    switch (v[i + 1]) {
      case 's': out += ' '; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case '\\': out += '\\'; break;
      // An unknown escape keeps its backslash, and continue skips the ++i so the next character is
      // copied on its own: "a\x" stays "a\x".
      default: out += c; continue;
    }
    ++i;
  }
  return out;
}

}  // namespace

std::optional<std::string_view> group_header(std::string_view line) {
  line = trim(line);
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
  return line.substr(1, line.size() - 2);
}

std::optional<KeyLine> split_key_line(std::string_view line) {
  const std::string_view t = trim(line);
  if (t.empty() || t.front() == '#' || t.front() == '[') return std::nullopt;
  const std::size_t eq = t.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  const std::string_view key = trim(t.substr(0, eq));
  if (key.empty()) return std::nullopt;
  return KeyLine{key, trim(t.substr(eq + 1))};
}

const std::string* DesktopEntry::get(std::string_view key) const {
  for (const auto& [k, v] : keys)
    if (k == key) return &v;
  return nullptr;
}

// For example, "fr_FR.UTF-8@euro" gives modifier "euro", then locale "fr_FR", lang "fr" and
// country "FR", so the tries are fr_FR@euro, fr_FR, fr@euro, fr. An empty locale makes no tries
// and goes straight to get.
const std::string* DesktopEntry::localized(std::string_view key, std::string_view locale) const {
  // The encoding never takes part in matching.
  std::string_view modifier;
  if (const auto at = locale.find('@'); at != std::string_view::npos) {
    modifier = locale.substr(at + 1);
    locale = locale.substr(0, at);
  }
  if (const auto dot = locale.find('.'); dot != std::string_view::npos) locale = locale.substr(0, dot);
  std::string_view lang = locale, country;
  if (const auto us = locale.find('_'); us != std::string_view::npos) {
    lang = locale.substr(0, us);
    country = locale.substr(us + 1);
  }
  std::vector<std::string> tries;
  if (!lang.empty()) {
    const std::string lc = std::string(lang) + (country.empty() ? "" : "_" + std::string(country));
    if (!country.empty() && !modifier.empty()) tries.push_back(lc + "@" + std::string(modifier));
    if (!country.empty()) tries.push_back(lc);
    if (!modifier.empty()) tries.push_back(std::string(lang) + "@" + std::string(modifier));
    tries.emplace_back(lang);
  }
  for (const std::string& t : tries) {
    const std::string want = std::string(key) + "[" + t + "]";
    for (const auto& [k, v] : localized_keys)
      if (k == want) return &v;
  }
  return get(key);
}

std::optional<bool> DesktopEntry::flag(std::string_view key) const {
  const std::string* v = get(key);
  if (v == nullptr) return std::nullopt;
  if (*v == "true") return true;
  if (*v == "false") return false;
  return std::nullopt;
}

std::vector<std::string> DesktopEntry::list(std::string_view key) const {
  std::vector<std::string> out;
  const std::string* v = get(key);
  if (v == nullptr) return out;
  std::string item;
  // "a\;b;;c" gives "a;b" and "c": the escaped semicolon stays inside the item, and the empty item
  // between the two semicolons is dropped.
  for (std::size_t i = 0; i < v->size(); ++i) {
    const char c = (*v)[i];
    // "\;" is a semicolon inside an item.
    if (c == '\\' && i + 1 < v->size() && (*v)[i + 1] == ';') {
      item += ';';
      ++i;
    } else if (c == ';') {
      if (!item.empty()) out.push_back(std::move(item));
      item.clear();
    } else {
      item += c;
    }
  }
  if (!item.empty()) out.push_back(std::move(item));
  return out;
}

std::optional<DesktopEntry> parse_desktop_entry(std::string_view text) {
  if (text.size() > kDesktopEntryCap) text = text.substr(0, kDesktopEntryCap);
  std::optional<DesktopEntry> entry;
  bool in_main = false;
  std::size_t lines = 0;
  std::size_t start = 0;
  // lines++ counts each line looked at, so at most kMaxLines lines are read even in a file made of
  // many short lines.
  while (start < text.size() && lines++ < kMaxLines) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (const auto group = group_header(line)) {
      // Only the first group of that name counts; a second one is not a valid file's.
      in_main = *group == kMainGroup && !entry;
      if (in_main) entry.emplace();
      continue;
    }
    if (!in_main) continue;
    const auto kv = split_key_line(line);
    if (!kv) continue;
    // A line holding a NUL byte is skipped whole.
    if (line.find('\0') != std::string_view::npos) continue;
    if (kv->key.find('[') != std::string_view::npos) {
      // Only the names carry translations worth keeping; the other keys' would cost memory
      // on every entry for nothing.
      if (kv->key.rfind("Name[", 0) != 0 || kv->key.back() != ']') continue;
      // Once kMaxLocalizedNames translations are held, later ones are dropped. A repeat of a
      // translation already held is ignored, so the first one wins.
      if (entry->localized_keys.size() >= kMaxLocalizedNames) continue;
      bool seen = false;
      for (const auto& [k, v] : entry->localized_keys) seen = seen || k == kv->key;
      if (!seen) entry->localized_keys.emplace_back(std::string(kv->key), unescape(kv->value));
      continue;
    }
    if (entry->get(kv->key) != nullptr) continue;
    entry->keys.emplace_back(std::string(kv->key), unescape(kv->value));
  }
  // Returns nothing when no main group was seen. A main group with no valid lines still gives an
  // entry, with both lists empty.
  return entry;
}

Result<DesktopEntry> read_desktop_entry(const std::filesystem::path& path) {
  // read_bounded refuses a file over kDesktopEntryCap, so the truncation in the parser matters
  // only for text handed to it directly.
  auto text = read_bounded(path, {kDesktopEntryCap, LastLink::follow, SizeKind::exact});
  if (!text) return Err{text.error()};
  auto entry = parse_desktop_entry(*text);
  if (!entry) return Err{"not a desktop entry"};
  return std::move(*entry);
}

}  // namespace vornix

/*
 * Parses Flatpak key files into a flat list of group, key and value, and edits one list value
 * inside the raw text. Parsing and editing both walk lines through for_each_line, which stops at
 * the byte and line caps, while group_header and split_key_line decide what each line is. get and
 * groups_with_prefix scan the flat list from the front.
 */
#include "platform/flatpak_key_file.hpp"

#include "platform/bounded_read.hpp"
#include "platform/desktop_entry.hpp"

namespace vornix {
namespace {

// Lines of the text up to the caps; the last line may lack its newline.
template <typename F>
void for_each_line(std::string_view text, F&& f) {
  text = text.substr(0, kFlatpakKeyFileCap);
  std::size_t lines = 0;
  while (!text.empty() && lines < kFlatpakKeyFileMaxLines) {
    const std::size_t nl = text.find('\n');
    const std::string_view line = nl == std::string_view::npos ? text : text.substr(0, nl);
    // The flag tells f whether the line ended with a newline, so a rewrite can keep a missing
    // final newline missing.
    f(line, nl != std::string_view::npos);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    ++lines;
  }
}

}  // namespace

const std::string* FlatpakKeyFile::get(std::string_view group, std::string_view key) const {
  for (const auto& v : values)
    if (v.group == group && v.key == key) return &v.value;
  return nullptr;
}

std::vector<std::string> FlatpakKeyFile::groups_with_prefix(std::string_view prefix) const {
  std::vector<std::string> out;
  for (const auto& v : values) {
    if (v.group.rfind(prefix, 0) != 0) continue;
    // A group's keys usually sit together, so the inner search runs only when the group differs
    // from the last one added; a group that reopens later is still listed once.
    if (out.empty() || out.back() != v.group) {
      bool seen = false;
      for (const auto& g : out) seen = seen || g == v.group;
      if (!seen) out.push_back(v.group);
    }
  }
  return out;
}

FlatpakKeyFile parse_flatpak_key_file(std::string_view text) {
  FlatpakKeyFile file;
  std::optional<std::string> group;
  for_each_line(text, [&](std::string_view line, bool) {
    // A line holding a NUL byte is ignored entirely, even if it looks like a header.
    if (line.find('\0') != std::string_view::npos) return;
    if (const auto g = group_header(line)) {
      group = std::string(*g);
      return;
    }
    // Keys before the first group header belong to no group and are dropped.
    if (!group) return;
    const auto kv = split_key_line(line);
    if (!kv) return;
    // The first value of a repeated key wins, matching get, which returns the first match.
    if (file.get(*group, kv->key) != nullptr) return;
    file.values.push_back({*group, std::string(kv->key), std::string(kv->value)});
  });
  return file;
}

std::vector<std::string> split_key_list(std::string_view value) {
  std::vector<std::string> out;
  while (!value.empty() && out.size() < kFlatpakListMaxItems) {
    const std::size_t semi = value.find(';');
    const std::string_view item = semi == std::string_view::npos ? value : value.substr(0, semi);
    if (!item.empty()) out.emplace_back(item);
    value = semi == std::string_view::npos ? std::string_view() : value.substr(semi + 1);
  }
  return out;
}

Result<FlatpakKeyFile> read_flatpak_key_file(const std::filesystem::path& path) {
  auto text = read_bounded(path, {kFlatpakKeyFileCap, LastLink::follow, SizeKind::exact});
  if (!text) return Err{text.error()};
  return parse_flatpak_key_file(*text);
}

std::optional<std::string> without_list_items(std::string_view text, std::string_view group, std::string_view key,
                                              bool (*drop)(std::string_view item)) {
  // A file past the caps would be rewritten short: leave it alone.
  if (text.size() > kFlatpakKeyFileCap) return std::nullopt;
  std::size_t newlines = 0;
  for (const char c : text) newlines += c == '\n' ? 1 : 0;
  // Text with that many newlines may hold more lines than for_each_line visits, so it is refused
  // rather than cut short.
  if (newlines >= kFlatpakKeyFileMaxLines) return std::nullopt;
  std::string out;
  bool found = false;
  std::optional<std::string> current;
  for_each_line(text, [&](std::string_view line, bool newline) {
    const std::string_view end = newline ? "\n" : "";
    if (const auto g = group_header(line)) current = std::string(*g);
    const auto kv = current == group ? split_key_line(line) : std::nullopt;
    // Only the first matching key is edited; later duplicates, like every other line, are copied
    // unchanged.
    if (!kv || kv->key != key || found) {
      out.append(line).append(end);
      return;
    }
    found = true;
    std::string kept;
    for (const auto& item : split_key_list(kv->value))
      if (!drop(item)) kept += item + ";";
    // Kept items are rejoined with a semicolon after each; when none are kept, the line and its
    // newline are dropped.
    if (!kept.empty()) out.append(std::string(key) + "=" + kept).append(end);
  });
  if (!found) return std::nullopt;
  return out;
}

}  // namespace vornix

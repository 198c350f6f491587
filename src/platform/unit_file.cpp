/*
 * Parses systemd unit files into (section, key, value) settings kept in file order. One line
 * reader, shared by the main loop and the continuation loop, enforces the line limit.
 * read_unit_file reads the bounded text and hands it to parse_unit_file, and get returns the first
 * match.
 */
#include "platform/unit_file.hpp"

#include "platform/bounded_read.hpp"

namespace vornix {
namespace {

constexpr std::size_t kMaxLines = 4096;
constexpr std::size_t kMaxContinuations = 64;

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

// Scans linearly, so for a key that appears twice the earlier value wins.
const std::string* UnitFile::get(std::string_view section, std::string_view key) const {
  for (const auto& s : settings)
    if (s.section == section && s.key == key) return &s.value;
  return nullptr;
}

UnitFile parse_unit_file(std::string_view text) {
  // Text past the cap is cut off, not rejected.
  if (text.size() > kUnitFileCap) text = text.substr(0, kUnitFileCap);
  UnitFile unit;
  std::string section;
  std::size_t lines = 0;
  std::size_t start = 0;
  // Continuation lines go through this same reader, so they count toward kMaxLines as well. Each
  // line is trimmed, which also drops a trailing '\r'.
  auto next_line = [&](std::string_view& line) {
    if (start >= text.size() || lines >= kMaxLines) return false;
    ++lines;
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    line = trim(text.substr(start, end - start));
    start = end + 1;
    return true;
  };
  std::string_view line;
  while (next_line(line)) {
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    if (line.front() == '[') {
      // A header missing its ']' clears the section, and so does "[]". Keys are then dropped until
      // a valid header appears.
      section = line.back() == ']' ? std::string(line.substr(1, line.size() - 2)) : std::string();
      continue;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || section.empty()) continue;
    const std::string_view key = trim(line.substr(0, eq));
    std::string value(trim(line.substr(eq + 1)));
    // A trailing backslash carries the value on to the next line (comments in between skipped).
    for (std::size_t n = 0; !value.empty() && value.back() == '\\' && n < kMaxContinuations; ++n) {
      value.pop_back();
      std::string_view more;
      do {
        // At the end of the text, 'more' stays empty and only a space is appended; the final trim
        // removes it.
        if (!next_line(more)) break;
      } while (!more.empty() && (more.front() == '#' || more.front() == ';'));
      value += ' ';
      value += more;
    }
    // This check comes after the continuation loop, so a bad key still consumes its continuation
    // lines.
    if (key.empty() || key.find('\0') != std::string_view::npos) continue;
    unit.settings.push_back({section, std::string(key), std::string(trim(value))});
  }
  return unit;
}

Result<UnitFile> read_unit_file(const std::filesystem::path& path) {
  auto text = read_bounded(path, {kUnitFileCap, LastLink::follow, SizeKind::exact});
  if (!text) return Err{text.error()};
  return parse_unit_file(*text);
}

}  // namespace vornix

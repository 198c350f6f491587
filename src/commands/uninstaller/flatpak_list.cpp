/*
 * Builds the flatpak command line that lists installed applications, and parses its tab-separated
 * output. Each row gets an id, version, installation and size. Lines are split on tabs into
 * trimmed columns, and header lines or lines with bad ids are skipped. Sizes are turned from
 * flatpak's readable text, such as "1.2 MB", into bytes using decimal units.
 */
#include "commands/uninstaller/flatpak_list.hpp"

#include <array>
#include <cmath>

namespace vornix {
namespace {

// More applications than anyone installs; the rest of a longer output is not read.
constexpr std::size_t kMaxRows = 10'000;

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> split_tabs(std::string_view line) {
  std::vector<std::string_view> cols;
  std::size_t start = 0;
  // Only the first eight columns are kept; any text after an eighth tab is dropped.
  while (cols.size() < 8) {
    const std::size_t tab = line.find('\t', start);
    cols.push_back(trim(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start)));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return cols;
}

}  // namespace

std::vector<std::string> flatpak_list_argv() {
  // This column order fixes the indexes that parse_flatpak_list reads: 0 is the id, 1 the version,
  // 2 the installation and 3 the size.
  return {"flatpak", "list", "--app", "--columns=application,version,installation,size"};
}

std::optional<std::uint64_t> parse_flatpak_size(std::string_view text) {
  text = trim(text);
  // The number: digits with at most one decimal point (GLib prints "." whatever the locale of
  // the tool's environment, which is ours: C).
  std::size_t i = 0;
  std::uint64_t whole = 0;
  bool digits = false;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    // A whole part that would overflow is refused before the multiply.
    if (whole > (UINT64_MAX - 9) / 10) return std::nullopt;
    whole = whole * 10 + static_cast<std::uint64_t>(text[i] - '0');
    digits = true;
    ++i;
  }
  double fraction = 0, scale = 0.1;
  if (i < text.size() && text[i] == '.') {
    ++i;
    // Each fraction digit weighs a tenth of the one before it, so in "1.25" the digits add 0.2 and
    // 0.05.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10) fraction += (text[i] - '0') * scale;
  }
  // A size with no whole-number digit, such as ".5 MB", is refused.
  if (!digits) return std::nullopt;
  std::string_view unit = text.substr(i);
  if (unit.substr(0, 2) == "\xc2\xa0") unit.remove_prefix(2);
  unit = trim(unit);
  struct U {
    std::string_view name;
    double factor;
  };
  constexpr std::array<U, 9> kUnits = {{{"bytes", 1}, {"byte", 1}, {"B", 1}, {"kB", 1e3}, {"MB", 1e6},
                                        {"GB", 1e9}, {"TB", 1e12}, {"PB", 1e15}, {"EB", 1e18}}};
  for (const U& u : kUnits) {
    // Units must match exactly and by case, so "mb" or "KiB" gives no size.
    if (unit != u.name) continue;
    const double bytes = (static_cast<double>(whole) + fraction) * u.factor;
    // NaN and results at or above 1.8e19, just under the 64-bit maximum, are refused. For example,
    // "1.5 kB" gives 1500.
    if (!(bytes >= 0) || bytes >= 1.8e19) return std::nullopt;
    return static_cast<std::uint64_t>(std::llround(bytes));
  }
  return std::nullopt;
}

std::vector<FlatpakApp> parse_flatpak_list(std::string_view out) {
  std::vector<FlatpakApp> rows;
  std::size_t start = 0;
  // Reading stops after kMaxRows rows, even when more output remains.
  while (start < out.size() && rows.size() < kMaxRows) {
    std::size_t end = out.find('\n', start);
    if (end == std::string_view::npos) end = out.size();
    const std::string_view line = out.substr(start, end - start);
    start = end + 1;
    const auto cols = split_tabs(line);
    // Blank lines and the "Application ID" header row are skipped.
    if (cols.empty() || cols[0].empty() || cols[0] == "Application ID") continue;
    // An application id is reverse-DNS: no spaces.
    if (cols[0].find(' ') != std::string_view::npos) continue;
    FlatpakApp app;
    app.id = std::string(cols[0]);
    if (cols.size() > 1) app.version = std::string(cols[1]);
    if (cols.size() > 2) app.installation = std::string(cols[2]);
    // A size that does not parse leaves the field empty; the row is still kept.
    if (cols.size() > 3) app.size_bytes = parse_flatpak_size(cols[3]);
    rows.push_back(std::move(app));
  }
  return rows;
}

}  // namespace vornix

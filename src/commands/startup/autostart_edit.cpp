#include "commands/startup/autostart_edit.hpp"

#include <functional>

namespace vornix {
namespace {

constexpr std::string_view kMainGroup = "Desktop Entry";
constexpr std::string_view kHidden = "Hidden";
constexpr std::string_view kGnomeEnabled = "X-GNOME-Autostart-enabled";

// One line with its line feed, if any.
struct Line {
  std::string_view text;  // without the line feed
  bool has_newline = false;
};

// Calls `edit` for every line of the main group (the first "[Desktop Entry]") with its parsed
// key, and builds the new text from what it returns; `after_header` may add lines right after
// that group's header. Nothing when there is no such group.
std::optional<std::string> edit_main_group(
    std::string_view text, const std::function<std::optional<std::string>(const KeyLine&, const Line&)>& edit,
    const std::function<std::string()>& after_header) {
  std::string out;
  out.reserve(text.size() + 16);
  bool seen = false;
  bool in_main = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const Line line{text.substr(start, (end == std::string_view::npos ? text.size() : end) - start),
                    end != std::string_view::npos};
    start = end == std::string_view::npos ? text.size() : end + 1;
    const std::string_view nl = line.has_newline ? "\n" : "";
    if (const auto group = group_header(line.text)) {
      in_main = *group == kMainGroup && !seen;
      out.append(line.text).append(nl);
      if (in_main) {
        seen = true;
        const std::string added = after_header();
        if (!added.empty()) out.append(line.has_newline ? "" : "\n").append(added);
      }
      continue;
    }
    const auto kv = in_main ? split_key_line(line.text) : std::nullopt;
    if (!kv) {
      out.append(line.text).append(nl);
      continue;
    }
    if (auto replaced = edit(*kv, line)) {
      if (!replaced->empty()) out.append(*replaced).append(nl);
    } else {
      out.append(line.text).append(nl);
    }
  }
  if (!seen) return std::nullopt;
  return out;
}

}  // namespace

bool autostart_enabled(const DesktopEntry& entry) {
  return entry.flag(kHidden) != true && entry.flag(kGnomeEnabled) != false;
}

std::optional<std::string> switched_off_text(std::string_view text) {
  const auto entry = parse_desktop_entry(text);
  if (!entry) return std::nullopt;
  if (entry->flag(kHidden) == true) return std::string(text);
  const bool has_hidden = entry->get(kHidden) != nullptr;
  bool replaced = false;
  return edit_main_group(
      text,
      [&](const KeyLine& kv, const Line&) -> std::optional<std::string> {
        // The first Hidden line is the one the desktop reads.
        if (kv.key != kHidden || replaced) return std::nullopt;
        replaced = true;
        return std::string("Hidden=true");
      },
      [&] { return has_hidden ? std::string() : std::string("Hidden=true\n"); });
}

std::optional<std::string> switched_on_text(std::string_view text) {
  return edit_main_group(
      text,
      [](const KeyLine& kv, const Line&) -> std::optional<std::string> {
        if (kv.key == kHidden && kv.value == "true") return std::string();  // the line goes
        if (kv.key == kGnomeEnabled && kv.value == "false") return std::string(kGnomeEnabled) + "=true";
        return std::nullopt;
      },
      [] { return std::string(); });
}

}  // namespace vornix

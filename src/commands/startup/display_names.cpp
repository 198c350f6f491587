/*
 * Derives readable names for startup items. humanized first looks for a ".app" bundle in the path
 * and then in the detail, and names the item after the bundle's stem without its helper suffix.
 * Otherwise it falls back to prettify_label, which uses the second part of a reverse-DNS label or
 * else the label's last dotted part.
 */
#include "commands/startup/display_names.hpp"

#include <array>
#include <filesystem>
#include <vector>

#include "base/path_text.hpp"
#include "base/text_case.hpp"

namespace vornix {

std::optional<std::string> app_bundle_of(std::string_view text) {
  // "/Applications/Foo.app/Contents/MacOS/foo": at points at ".app/", and at + 4 keeps ".app",
  // giving "/Applications/Foo.app".
  if (const auto at = text.find(".app/"); at != std::string_view::npos) return std::string(text.substr(0, at + 4));
  if (text.size() >= 4 && text.substr(text.size() - 4) == ".app") return std::string(text);
  return std::nullopt;
}

std::string strip_helper_suffix(std::string_view text) {
  static constexpr std::array<std::string_view, 10> kSuffixes = {
      "Updater", "Update", "Helper", "Agent", "Service", "Assistant", "Daemon", "Launcher", "Menubar", "Menu Bar"};
  for (const std::string_view suffix : kSuffixes) {
    // The first suffix that matches and leaves something behind wins; "Helper" alone matches but
    // leaves nothing, so it is returned unchanged.
    if (text.size() < suffix.size() || text.substr(text.size() - suffix.size()) != suffix) continue;
    std::string_view rest = text.substr(0, text.size() - suffix.size());
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '-' || rest.back() == '_')) rest.remove_suffix(1);
    if (!rest.empty()) return std::string(rest);
  }
  return std::string(text);
}

std::string title_case(std::string_view text) { return title_case_first(text); }

std::string prettify_label(std::string_view label) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t dot = label.find('.', start);
    if (dot == std::string_view::npos) {
      parts.push_back(label.substr(start));
      break;
    }
    parts.push_back(label.substr(start, dot - start));
    start = dot + 1;
  }
  static constexpr std::array<std::string_view, 9> kReverseDnsRoots = {"com", "org", "net", "app", "dev",
                                                                       "io",  "co",  "me",  "us"};
  // Only a label of three or more parts counts as reverse-DNS: "org.foo" has two parts, so it
  // becomes "Foo" from its last part.
  if (parts.size() >= 3) {
    for (const std::string_view root : kReverseDnsRoots)
      if (parts[0] == root) return title_case(parts[1]);
  }
  return title_case(strip_helper_suffix(parts.back()));
}

void humanized(StartupItem& item) {
  std::optional<std::string> bundle = app_bundle_of(item.path);
  if (!bundle && item.detail) bundle = app_bundle_of(*item.detail);
  item.display_name.clear();
  if (bundle) {
    const std::string stem = strip_helper_suffix(path_text(std::filesystem::path(*bundle).stem()));
    // A stem of only spaces, such as one left from " Helper.app", is dropped so that the label
    // fallback applies.
    if (!trim_unicode_space(stem).empty()) item.display_name = stem;
  }
  if (item.display_name.empty()) item.display_name = prettify_label(item.name);
  // app_path is set whenever a bundle was found, even when the name came from the label.
  item.app_path = bundle;
}

}  // namespace vornix

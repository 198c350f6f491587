/*
 * Matches installer files by the ending of their name, and tells whether a desktop entry launches
 * a given AppImage. desktop_entry_commands gathers the Exec= and TryExec= lines of the entries in
 * the given folders into one text, and launches searches that text for the file's path standing as
 * a whole word.
 */
#include "commands/smart_scan/installer_file.hpp"

#include "base/text_case.hpp"
#include "commands/smart_scan/listing.hpp"
#include "platform/bounded_read.hpp"

namespace vornix {

namespace {

constexpr std::size_t kMaxEntry = 64 * 1024;
constexpr std::size_t kMaxEntries = 4096;

bool has_ending(std::string_view name, std::string_view ext) {
  // Unlike is_installer_file, a name equal to the ending, such as ".AppImage" itself, does not
  // count.
  return name.size() > ext.size() && ascii_iequal(name.substr(name.size() - ext.size()), ext);
}

// A command's word boundary: the ends of the line, a space, a quote.
bool boundary(char c) { return c == ' ' || c == '\t' || c == '"' || c == '\'' || c == '\n' || c == '='; }

}  // namespace

bool is_installer_file(std::string_view name, const std::vector<std::string>& extensions) {
  for (const std::string& ext : extensions)
    if (name.size() >= ext.size() && ascii_iequal(name.substr(name.size() - ext.size()), ext)) return true;
  return false;
}

bool is_appimage_name(std::string_view name) { return has_ending(name, ".AppImage"); }

std::string desktop_entry_commands(const std::vector<std::filesystem::path>& folders) {
  std::string out;
  std::size_t read = 0;
  for (const auto& folder : folders) {
    for (const auto& c : list_children(folder).children) {
      // Only .desktop names count toward the cap; past 4096 of them, the rest are not read.
      if (!has_ending(c.name, ".desktop") || ++read > kMaxEntries) continue;
      auto text = read_bounded(c.path, ReadLimits{kMaxEntry});
      if (!text) continue;
      std::size_t start = 0;
      while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        const std::string_view line(text->data() + start, end - start);
        // Only lines that begin with the key at their first character are kept.
        if (line.rfind("Exec=", 0) == 0 || line.rfind("TryExec=", 0) == 0) {
          out.append(line);
          out += '\n';
        }
        start = end + 1;
      }
    }
  }
  return out;
}

bool launches(const std::string& commands, const std::filesystem::path& path) {
  const std::string& p = path.native();
  // Every occurrence is tried, each search starting one character past the last. E.g. path /d/App
  // in "Exec=/d/App.AppImage" fails at the '.' after it, while "Exec=/d/App %U" matches between
  // '=' and a space.
  for (std::size_t at = commands.find(p); at != std::string::npos; at = commands.find(p, at + 1)) {
    const bool before = at == 0 || boundary(commands[at - 1]);
    const std::size_t after = at + p.size();
    if (before && (after == commands.size() || boundary(commands[after]))) return true;
  }
  return false;
}

}  // namespace vornix

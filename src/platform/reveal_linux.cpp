#include "platform/reveal.hpp"

#include <sys/stat.h>

#include <filesystem>

#include "base/path_uri.hpp"

namespace vornix {

ProcessOutcome reveal_in_file_manager(const std::string& path) {
  // `open -R` fails on an item that does not exist; the file manager would not say so.
  struct stat st;
  std::error_code ec;
  const std::filesystem::path abs = std::filesystem::absolute(path, ec);
  if (path.empty() || ec || lstat(abs.c_str(), &st) != 0) {
    ProcessOutcome missing;
    missing.started = true;
    missing.exit_code = 1;
    return missing;
  }
  std::filesystem::path norm = abs.lexically_normal();
  if (!norm.has_filename() && norm != norm.root_path()) norm = norm.parent_path();  // "/a/b/" names b
  const std::string item = file_uri(norm.native());
  ProcessOutcome shown = run_process({"gdbus", "call", "--session", "--dest", "org.freedesktop.FileManager1",
                                      "--object-path", "/org/freedesktop/FileManager1", "--method",
                                      "org.freedesktop.FileManager1.ShowItems", "['" + item + "']", ""});
  if (shown.success()) return shown;
  // No file manager on the bus: open the enclosing folder instead.
  std::filesystem::path parent = norm.parent_path();
  if (parent.empty()) parent = "/";
  return run_process({"xdg-open", file_uri(parent.native())});
}

}  // namespace vornix

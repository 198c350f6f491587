#include "commands/startup/startup_switch.hpp"

#include <sys/stat.h>

#include "base/path_text.hpp"
#include "base/try.hpp"
#include "commands/startup/display_names.hpp"
#include "commands/startup/startup_list.hpp"
#include "platform/app_data.hpp"
#include "platform/file_status.hpp"
#include "platform/open_beneath.hpp"
#include "platform/osascript_error.hpp"
#include "platform/process.hpp"
#include "platform/rename_noreplace.hpp"
#include "safety/resolve.hpp"

namespace vornix {
namespace fs = std::filesystem;

Status validate_plist_filename(const std::string& name) {
  if (name.empty()) return Err{"Empty filename."};
  // A NUL would end the name early for the file system, which would then see another file.
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos || name.find('\0') != std::string::npos)
    return Err{"Filename refused: " + name};
  const std::string ext = ".plist";
  if (name.size() < ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
    return Err{"Non-.plist filename refused: " + name};
  if (fs::path(name).filename().native() != name) return Err{"Filename refused: " + name};
  return ok_status();
}

namespace {

// A folder as it resolves now, opened with no link on its way: the check of the file and its
// move are made relative to this one descriptor.
Result<UniqueFd> open_real_folder(const fs::path& dir) {
  Resolved real = resolve_path(dir);
  if (!real.path) return Err{os_error_text(real.error)};
  return open_folder_beneath("/", *real.path);
}

std::string taken(const fs::path& destination) {
  return "A file already exists at the destination (" + path_text(destination) + ") — cancelled to avoid overwriting it.";
}

}  // namespace

Result<fs::path> quarantine_toggle(const std::string& name, const fs::path& from_dir, const fs::path& to_dir) {
  TRY(validate_plist_filename(name));
  const fs::path source = from_dir / name;
  const fs::path destination = to_dir / name;
  Result<UniqueFd> from = open_real_folder(from_dir);
  struct stat st;
  if (!from || file_status_at(from->get(), name.c_str(), Follow::yes, st) != 0 || !S_ISREG(st.st_mode))
    return Err{"File not found: " + path_text(source)};
  std::error_code ec;
  // Anything at all, a dangling link included, counts as occupying the destination.
  if (fs::symlink_status(destination, ec).type() != fs::file_type::not_found) return Err{taken(destination)};
  ec.clear();
  fs::create_directories(to_dir, ec);
  if (ec) return Err{"Couldn't create the quarantine folder: " + os_error_text(ec.value())};
  Result<UniqueFd> to = open_real_folder(to_dir);
  if (!to) return Err{"Couldn't create the quarantine folder: " + to.error()};
  // The check above is advisory; the rename itself refuses to replace a file that appeared since.
  if (const int err = rename_noreplace_at(from->get(), name, to->get(), name, false); err != 0) {
    if (err == EEXIST) return Err{taken(destination)};
    return Err{"Move failed (" + path_text(source) + " → " + path_text(destination) + "): " + os_error_text(err)};
  }
  return destination;
}

std::string delete_login_item_script(const std::string& name) {
  return "tell application \"System Events\" to delete login item \"" + name + "\"";
}

Status delete_login_item(const std::string& name) {
  if (name.find('"') != std::string::npos || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
    return Err{"Unsupported name (special characters): " + name};
  if (auto err = osascript_error(run_process({"osascript", "-e", delete_login_item_script(name)}),
                                 "Couldn't remove the login item."))
    return Err{*err};
  return ok_status();
}

void launchctl(const std::string& verb, const std::string& path) {
  ProcessOptions opts;
  opts.capture_output = false;
  (void)run_process({"launchctl", verb, path}, opts);
}

Result<StartupItem> set_startup_enabled(const fs::path& home, const std::string& id, bool enabled) {
  const bool agent = id.rfind("agent:", 0) == 0;
  const bool login = id.rfind("login:", 0) == 0;
  if (id.size() < 6 || (!agent && !login)) return Err{"Unknown startup item id: " + id};
  const std::string rest = id.substr(6);
  if (agent) {
    TRY(validate_plist_filename(rest));
    const fs::path agents = agents_dir(home);
    const fs::path quarantine = quarantine_dir(home);
    if (!enabled) launchctl("unload", path_text(agents / rest));
    // The quarantine lies in the application-data folder, which stays private to the user.
    if (!enabled) (void)make_private_folder(app_data_dir_in(home));
    // Switched off by an earlier version: it still waits where that version kept it.
    const fs::path legacy = legacy_quarantine_dir(home);
    std::error_code ec;
    const fs::path from_quarantine =
        enabled && !fs::exists(fs::symlink_status(quarantine / rest, ec)) && fs::exists(fs::symlink_status(legacy / rest, ec))
            ? legacy
            : quarantine;
    auto moved = TRY(enabled ? quarantine_toggle(rest, from_quarantine, agents) : quarantine_toggle(rest, agents, quarantine));
    if (enabled) launchctl("load", path_text(moved));
    return build_agent_item(moved, enabled);
  }
  if (enabled)
    return Err{"Réactivation impossible automatiquement : rajoutez l'app dans Réglages Système › Général › Ouverture."};
  TRY(delete_login_item(rest));
  StartupItem item;
  item.id = "login:" + rest;
  item.name = rest;
  item.kind = "login-item";
  item.path = "";
  item.enabled = false;
  humanized(item);
  return item;
}

}  // namespace vornix

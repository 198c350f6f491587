/*
 * Switches a Linux startup item by its id prefix. "autostart:" entries are switched by rewriting
 * the desktop entry's text into the user's autostart folder, and "unit:" entries by running
 * systemctl --user with enable or disable and --now. Each path checks the name first and answers
 * with the item as the listing rebuilds it afterwards, so the reply reflects what is on disk. A
 * system autostart entry is never written: it is overridden by a user copy, and that copy is
 * deleted when switching on makes it equal to the system's text.
 */
#include "commands/startup/linux_startup_switch.hpp"

#include <cerrno>

#include "base/path_text.hpp"
#include "base/text_case.hpp"
#include "base/try.hpp"
#include "commands/startup/autostart_edit.hpp"
#include "commands/startup/linux_startup_list.hpp"
#include "platform/atomic_file.hpp"
#include "platform/bounded_read.hpp"
#include "platform/desktop_entry.hpp"
#include "platform/process.hpp"
#include "platform/remove_file.hpp"
#include "safety/resolve.hpp"

namespace vornix {
namespace fs = std::filesystem;

namespace {

// Follows links, so a user entry that is a link to a regular file counts as present.
bool regular_file(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

Result<std::string> read_entry_text(const fs::path& path) {
  auto text = read_bounded(path, {kDesktopEntryCap, LastLink::follow, SizeKind::exact});
  if (!text) return Err{"Couldn't read " + path_text(path) + ": " + text.error()};
  return std::move(*text);
}

// The user's autostart folder as it really lies, made when missing; refused when it leads out
// of the home folder (a link to the system's folder must never make us write there).
Result<fs::path> real_user_folder(const fs::path& folder, const fs::path& home) {
  std::error_code ec;
  // create_directories also succeeds when the folder already exists; ec is set only when creation
  // fails.
  fs::create_directories(folder, ec);
  if (ec) return Err{"Couldn't create " + path_text(folder) + ": " + os_error_text(ec.value())};
  const Resolved real = resolve_path(folder);
  if (!real.path) return Err{"Couldn't open " + path_text(folder) + ": " + os_error_text(real.error)};
  const fs::path real_home = canonical_home(home);
  // The home folder itself is refused as well, so the resolved folder must lie strictly below it.
  if (!path_starts_with(*real.path, real_home) || path_equal(*real.path, real_home))
    return Err{"Refused: " + path_text(folder) + " leads outside the home folder."};
  return *real.path;
}

// The entry as the listing now reports it.
Result<StartupItem> listed_entry(const LinuxStartupPlaces& places, const std::string& name) {
  auto item = build_autostart_item(places, name);
  if (!item) return Err{"Unknown startup item id: autostart:" + name};
  return std::move(*item);
}

// These are texts that mean no user manager or session bus could be reached; such failures get a
// fixed message instead of raw stderr.
bool mentions_no_manager(std::string_view err) {
  for (const std::string_view sign : {"Failed to connect to bus", "No medium found", "DBUS_SESSION_BUS_ADDRESS",
                                      "XDG_RUNTIME_DIR", "Failed to connect to user scope bus"})
    if (err.find(sign) != std::string_view::npos) return true;
  return false;
}

}  // namespace

Result<StartupItem> set_autostart_enabled(const LinuxStartupPlaces& places, const fs::path& home,
                                          const std::string& name, bool enabled) {
  if (!valid_autostart_name(name)) return Err{"Filename refused: " + name};
  const fs::path system = places.autostart_system / name;
  const bool has_system = regular_file(system);
  const bool has_user = regular_file(places.autostart_user / name);
  if (!has_user && !has_system) return Err{"Unknown startup item id: autostart:" + name};
  // The folder is resolved even when only the system entry exists, because a user copy may have to
  // be written there.
  const fs::path folder = TRY(real_user_folder(places.autostart_user, home));
  const fs::path user = folder / name;
  // The user's file wins over the system's, as in build_autostart_item, and its text is the base
  // of the edit.
  const std::string current = TRY(read_entry_text(has_user ? user : system));
  const auto changed = enabled ? switched_on_text(current) : switched_off_text(current);
  if (!changed) return Err{"Not a desktop entry: " + path_text(has_user ? user : system)};
  // Already in the wanted state: nothing is written, and a user's link or copy stays.
  if (*changed == current) return listed_entry(places, name);
  if (has_system && enabled) {
    // A copy that now says what the system entry says is ours; taking it away switches it on.
    const std::string original = TRY(read_entry_text(system));
    // Example: the system entry has no Hidden line and the user copy only adds "Hidden=true" after
    // the header. Switching on removes that line, the text equals the system's, and deleting the
    // copy is enough.
    if (*changed == original) {
      // ENOENT is accepted: a copy that is already gone leaves the same result.
      if (const int err = has_user ? remove_file(user) : 0; err != 0 && err != ENOENT)
        return Err{"Couldn't remove " + path_text(user) + ": " + os_error_text(err)};
      return listed_entry(places, name);
    }
  }
  // With only a system entry present, this creates the user copy that overrides it.
  if (auto written = write_file_atomic(user, *changed); !written)
    return Err{"Couldn't write " + path_text(user) + ": " + written.error()};
  return listed_entry(places, name);
}

Result<StartupItem> set_unit_enabled(const LinuxStartupPlaces& places, const std::string& name, bool enabled) {
  // Looked up first so that an unknown or non-user unit is refused without running systemctl, and
  // so that its item can answer if it leaves the list.
  auto before = build_unit_item(places, name);
  if (!before) return Err{"Unknown startup item id: unit:" + name};
  // The name goes in as a single argument, and the unit: path checks it with valid_unit_name,
  // which forbids a leading "-".
  const ProcessOutcome r = run_process({"systemctl", "--user", enabled ? "enable" : "disable", "--now", name});
  if (!r.started) return Err{"Couldn't launch systemctl: " + r.start_error};
  if (!r.success()) {
    const std::string err = utf8_lossy(r.err);
    if (mentions_no_manager(err))
      return Err{std::string(kNoUserManager) + " in this session, so " + name + " can't be switched here."};
    const std::string trimmed(trim_unicode_space(err));
    // When stderr is empty or only whitespace, a generic message names the unit instead.
    return Err{trimmed.empty() ? "systemctl couldn't switch " + name + "." : trimmed};
  }
  // A vendor unit switched off is no longer the user's: it leaves the list, reported off.
  if (auto after = build_unit_item(places, name)) return std::move(*after);
  before->enabled = false;
  return std::move(*before);
}

Result<StartupItem> set_linux_startup_enabled(const LinuxStartupPlaces& places, const fs::path& home,
                                              const std::string& id, bool enabled) {
  // "autostart:" is 10 characters and "unit:" is 5; rfind at position 0 acts as a prefix test, and
  // set_autostart_enabled checks the name itself.
  if (id.rfind("autostart:", 0) == 0) return set_autostart_enabled(places, home, id.substr(10), enabled);
  if (id.rfind("unit:", 0) == 0) {
    const std::string name = id.substr(5);
    if (!valid_unit_name(name)) return Err{"Unknown startup item id: " + id};
    return set_unit_enabled(places, name, enabled);
  }
  return Err{"Unknown startup item id: " + id};
}

}  // namespace vornix

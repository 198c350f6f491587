/*
 * Starts a private D-Bus session daemon for a test and points DBUS_SESSION_BUS_ADDRESS at it until
 * the session is destroyed, when the earlier value comes back. The constructor checks for the
 * permission store, the daemon and gdbus, starts the daemon, and reads its address and pid from
 * its output. It changes the environment only once all of that worked; on any failure it leaves a
 * reason in unavailable_ and the environment untouched. set calls the store's SetPermission method
 * through gdbus on that bus.
 */
#include "support/permission_store_session.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/process.hpp"

namespace vornix::testing {

// The first missing program ends the check, and its path goes into the reason.
PermissionStoreSession::PermissionStoreSession() {
  for (const char* program : {"/usr/libexec/xdg-permission-store", "/usr/bin/dbus-daemon", "/usr/bin/gdbus"}) {
    if (!std::filesystem::exists(program)) {
      unavailable_ = std::string(program) + " is not installed";
      return;
    }
  }
  // --fork: the daemon detaches once it listens, so its address is known when this returns.
  const ProcessOutcome r =
      run_process({"/usr/bin/dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"});
  if (!r.success()) {
    unavailable_ = "dbus-daemon did not start: " + r.err;
    return;
  }
  // Both print options write to fd 1, and the code reads the output as the address on the first
  // line and the pid on the line after it.
  const auto nl = r.out.find('\n');
  address_ = r.out.substr(0, nl);
  // Without a newline atoi reads an empty string and gives 0, so pid_ stays non-positive and the
  // destructor sends no signal.
  pid_ = static_cast<pid_t>(std::atoi(r.out.c_str() + (nl == std::string::npos ? r.out.size() : nl + 1)));
  if (const char* prev = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
    had_previous_ = true;
    previous_address_ = prev;
  }
  ::setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
}

PermissionStoreSession::~PermissionStoreSession() {
  // The store leaves when its bus goes.
  if (pid_ > 0) ::kill(pid_, SIGTERM);
  // The variable is restored, or removed when there was none before, so that later tests see the
  // environment they started with.
  if (had_previous_) ::setenv("DBUS_SESSION_BUS_ADDRESS", previous_address_.c_str(), 1);
  else ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

bool PermissionStoreSession::set(const std::string& table, const std::string& id, const std::string& app,
                                 const std::vector<std::string>& values) const {
  std::string list = "[";
  // Builds a text array such as ['a', 'b']: a comma goes before every value but the first, because
  // list holds only "[" until then.
  for (const auto& v : values) list += (list.size() > 1 ? ", '" : "'") + v + "'";
  list += "]";
  const ProcessOutcome r = run_process({"/usr/bin/gdbus", "call", "--session", "--dest",
                                        "org.freedesktop.impl.portal.PermissionStore", "--object-path",
                                        "/org/freedesktop/impl/portal/PermissionStore", "--method",
                                        "org.freedesktop.impl.portal.PermissionStore.SetPermission", table, "true",
                                        id, app, list});
  return r.success();
}

}  // namespace vornix::testing

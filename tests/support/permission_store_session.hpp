#pragma once
// A private session bus for tests, on which the bus starts Debian's real permission store
// (xdg-desktop-portal's /usr/libexec/xdg-permission-store) on demand. The bus and the store run
// with the test's temporary HOME, so the store keeps its tables there. The test's environment
// points at this bus while the session lives.
#include <sys/types.h>

#include <string>
#include <vector>

namespace vornix::testing {

class PermissionStoreSession {
 public:
  PermissionStoreSession();
  ~PermissionStoreSession();
  PermissionStoreSession(const PermissionStoreSession&) = delete;
  PermissionStoreSession& operator=(const PermissionStoreSession&) = delete;

  // Empty when the bus runs; otherwise why not (a missing program: the test skips).
  const std::string& unavailable() const { return unavailable_; }
  const std::string& address() const { return address_; }

  // Sets one app's values in one entry through the store's own D-Bus method.
  bool set(const std::string& table, const std::string& id, const std::string& app,
           const std::vector<std::string>& values) const;

 private:
  std::string address_;
  std::string unavailable_;
  std::string previous_address_;
  bool had_previous_ = false;
  pid_t pid_ = -1;
};

}  // namespace vornix::testing

#pragma once
// A private desktop for tests that drive the real application: an Xvfb display, a session bus,
// a stand-in menu-bar host (a StatusNotifierWatcher) on that bus, and helpers that look at and
// act on the X windows. Tests need no display of their own: everything is started here.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"

namespace vornix::testing {

struct WindowInfo {
  unsigned long id = 0;
  bool viewable = false;
  int x = 0, y = 0, width = 0, height = 0;
  int min_width = 0, min_height = 0;  // from the size hints, 0 when absent
};

class DesktopSession {
 public:
  // with_bus = false leaves the session bus out (the menu-bar item cannot be created then).
  explicit DesktopSession(bool with_bus = true);
  ~DesktopSession();
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  bool ready() const { return ready_; }
  const std::string& failure() const { return failure_; }
  int screen_width() const { return 1920; }
  int screen_height() const { return 1080; }

  // Starts the built vornix with this desktop's environment; returns its process id.
  pid_t launch_vornix();
  // Whether a launched vornix has ended; its wait status is stored when it has.
  bool app_ended(pid_t pid, int* status);
  // Runs the built vornix and waits for it (a second launch).
  int run_vornix_and_wait();

  // Top-level windows by their role ("main", "tray").
  std::optional<WindowInfo> window(const std::string& role) const;
  void send_close_request(unsigned long window) const;
  // The top-level window that holds the keyboard focus, or 0.
  unsigned long focused_toplevel() const;
  void focus(unsigned long window) const;
  void warp_pointer(int x, int y) const;
  // Luminance range over the window's area below `top` pixels: 0 for a uniform (blank) view.
  int contrast_below(unsigned long window, int top) const;
  // xdotool with this display.
  int xdotool(const std::vector<std::string>& args) const;

  // The menu-bar host's view: the bus name that registered, an item property, item methods.
  std::optional<std::string> registered_item() const;
  std::optional<Json> item_property(const std::string& name) const;
  bool call_item(const std::string& method, int x, int y) const;
  // Labels of the item's menu entries, in order, with their dbusmenu ids.
  std::vector<std::pair<int, std::string>> menu_entries() const;
  bool click_menu_entry(int id) const;
  // Every label text the item announced with XAyatanaNewLabel, in order.
  std::vector<std::string> announced_labels() const;

  static bool wait_until(const std::function<bool()>& cond, std::chrono::milliseconds timeout);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool ready_ = false;
  std::string failure_;
};

}  // namespace vornix::testing

/*
 * Tests the tray menu, the open_main command and the shell plugins against RecordingHost, a
 * WindowHost that logs each request as a string. Some tests call handle_tray_menu directly, and
 * others go through invoke_and_wait on an AppHandle built from an event bus, a null second member
 * and the host. Each test then compares the log and, where needed, the events recorded from the
 * bus. RecordingHost runs interface-thread work on a thread it joins at once, so the caller waits
 * and the saved thread id shows where the work ran.
 */
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "command/events.hpp"
#include "shell/command_table.hpp"
#include "shell/plugins.hpp"
#include "support/command_harness.hpp"
#include "support/recorded_events.hpp"
#include "tray/tray.hpp"

namespace vornix {
namespace {

// Records what the menu-bar item and the commands ask of the windows. Its "interface thread"
// is a thread of its own, so tests can see where work runs.
class RecordingHost : public WindowHost {
 public:
  // The tests compare this log, in call order, exactly against their expected vectors.
  std::vector<std::string> calls;
  // The last thread that ran interface-thread work; it keeps the default id until such work runs.
  std::thread::id ui_thread;

  void show_main_window() override { calls.push_back("show_main_window"); }
  void request_exit(int code, bool restart) override {
    calls.push_back("exit " + std::to_string(code) + (restart ? " restart" : ""));
  }
  std::optional<std::string> pick_folder(const std::string& title) override {
    calls.push_back("pick_folder " + title);
    return std::string("/picked");
  }
  void run_on_interface_thread(const std::function<void()>& fn) override {
    // The join makes the call synchronous, so when it returns fn has finished and ui_thread is
    // set.
    std::thread t([&] {
      ui_thread = std::this_thread::get_id();
      fn();
    });
    t.join();
  }
  void toggle_panel(double x, double y) override {
    // Coordinates are cut to int, so an entry reads like toggle_panel 1900,12.
    calls.push_back("toggle_panel " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
  }
  // A fixed position, which the panel entry passes on to toggle_panel.
  std::optional<std::pair<double, double>> pointer_position() override { return std::pair<double, double>{1900, 12}; }
  void hide_window(const std::string& label) override { calls.push_back("hide " + label); }
};

TEST(TrayMenu, EntriesInOrder) {
  const auto entries = tray_menu_entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].id, "kelta_tray_open");
  EXPECT_EQ(entries[0].text, "Open Vornix");
  EXPECT_EQ(entries[1].id, "kelta_tray_panel");
  EXPECT_EQ(entries[2].id, "kelta_tray_quit");
  EXPECT_EQ(entries[2].text, "Quit");
}

// Ids match exactly and by case, so the unknown and upper-case ids add nothing to the log.
TEST(TrayMenu, EachEntryDoesItsJobAndOthersAreIgnored) {
  RecordingHost host;
  EventBus bus;
  AppHandle app{&bus, nullptr, &host};
  handle_tray_menu(app, "kelta_tray_open");
  handle_tray_menu(app, "kelta_tray_panel");
  handle_tray_menu(app, "kelta_tray_quit");
  handle_tray_menu(app, "something_else");
  handle_tray_menu(app, "KELTA_TRAY_QUIT");
  // The panel entry uses the host's pointer 1900,12, and quit asks for exit code 0 with no
  // restart.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"show_main_window", "toggle_panel 1900,12", "exit 0"}));
  // With no window host, quit must return without any effect.
  handle_tray_menu(AppHandle{&bus, nullptr, nullptr}, "kelta_tray_quit");  // no windows: nothing
}

TEST(TrayMenu, OpenMainRunsOnTheInterfaceThreadAndEmitsOnlyWithAView) {
  RecordingHost host;
  testing::RecordedEvents events;
  testing::CommandHarness cmd;
  testing::record_events(cmd.bus, events);
  cmd.app.windows = &host;
  const AppHandle& app = cmd.app;
  std::thread::id body_thread;
  const std::thread::id caller = std::this_thread::get_id();

  // A null view, an empty object and a string view all succeed and show the main window. A
  // non-string view fails without showing it, so the log holds three entries.
  auto out = invoke_and_wait(app, "open_main", Json{{"view", nullptr}});
  ASSERT_TRUE(out && out->ok);
  EXPECT_EQ(out->value, Json(nullptr));
  out = invoke_and_wait(app, "open_main", Json::object());
  ASSERT_TRUE(out && out->ok);
  out = invoke_and_wait(app, "open_main", Json{{"view", "duplicates"}});
  ASSERT_TRUE(out && out->ok);
  // Read after the third call, so this is the thread the host spawned for that call.
  body_thread = host.ui_thread;
  out = invoke_and_wait(app, "open_main", Json{{"view", 3}});
  ASSERT_TRUE(out);
  EXPECT_FALSE(out->ok);

  EXPECT_NE(body_thread, std::thread::id());
  EXPECT_NE(body_thread, caller);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"show_main_window", "show_main_window", "show_main_window"}));
  // Only the string view emits tray-navigate, with the JSON-encoded string as its payload.
  EXPECT_EQ(testing::recorded(events), (std::vector<testing::RecordedEvent>{{"tray-navigate", "\"duplicates\""}}));
}

TEST(ShellPlugins, RegisteredInOrderAndReachTheWindows) {
  EXPECT_EQ(plugin_order(), (std::vector<std::string>{"opener", "updater", "process", "dialog", "autostart"}));
  RecordingHost host;
  EventBus bus;
  AppHandle app{&bus, nullptr, &host};
  // The dialog's open maps to pick_folder with the title. A non-string title still succeeds and
  // logs an empty title.
  auto picked = invoke_and_wait(app, "plugin:dialog|open", Json{{"directory", true}, {"title", "Choose"}});
  ASSERT_TRUE(picked && picked->ok);
  EXPECT_EQ(picked->value, Json("/picked"));
  auto bad_title = invoke_and_wait(app, "plugin:dialog|open", Json{{"title", 5}});
  ASSERT_TRUE(bad_title && bad_title->ok);
  // exit passes its code, and restart logs exit 0 with the restart flag.
  auto ended = invoke_and_wait(app, "plugin:process|exit", Json{{"code", 3}});
  ASSERT_TRUE(ended && ended->ok);
  auto restarted = invoke_and_wait(app, "plugin:process|restart", Json::object());
  ASSERT_TRUE(restarted && restarted->ok);
  auto hidden = invoke_and_wait(app, "plugin:window|hide", Json{{"label", "tray"}});
  ASSERT_TRUE(hidden && hidden->ok);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"pick_folder Choose", "pick_folder ", "exit 3", "exit 0 restart",
                                                  "hide tray"}));
  auto version = invoke_and_wait(app, "plugin:app|version", Json::object());
  ASSERT_TRUE(version && version->ok);
  EXPECT_EQ(version->value, Json("0.1.57"));
}

TEST(ShellPlugins, OpenerOpensOnlyWebPages) {
  EventBus bus;
  AppHandle app{&bus, nullptr, nullptr};
  // Every one of these URLs is refused, even the plain http one and the empty string, with a
  // message that starts with "Refused: ".
  for (const char* url : {"file:///etc/passwd", "http://example.com", "javascript:alert(1)", ""}) {
    auto r = invoke_and_wait(app, "plugin:opener|open_url", Json{{"url", url}});
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->ok) << url;
    EXPECT_EQ(r->value.get<std::string>().rfind("Refused: ", 0), 0u) << url;
  }
}

}  // namespace
}  // namespace vornix

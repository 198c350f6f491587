#include "shell/desktop/desktop_app.hpp"

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "base/config.hpp"
#include "command/events.hpp"
#include "command/runtime.hpp"
#include "commands/sensors/temperatures.hpp"
#include "platform/broken_pipe.hpp"
#include "platform/own_executable.hpp"
#include "platform/process.hpp"
#include "platform/single_instance.hpp"
#include "shell/bridge.hpp"
#include "shell/context.hpp"
#include "shell/desktop/desktop_host.hpp"
#include "shell/plugins.hpp"
#include "shell/startup.hpp"
#include "tray/tray.hpp"

namespace vornix {
namespace {

struct Desktop {
  GtkApplication* gtk = nullptr;
  EventBus bus;
  Runtime runtime;
  std::unique_ptr<DesktopHost> host;
  std::unique_ptr<Bridge> bridge;
  AppHandle handle;
  std::unique_ptr<MenuBarItem> tray;
  std::vector<std::string> plugins;
  InstanceClaim instance;
  std::filesystem::path instance_path;
  int exit_code = 0;
};

void end_application(Desktop& d, int code, bool restart) {
  d.exit_code = code;
  if (restart) {
    // The new process must find no running instance, or it would only hand over a reopen.
    release_instance(d.instance, d.instance_path);
    spawn_detached({own_executable()});
  }
  g_application_quit(G_APPLICATION(d.gtk));
}

// The default application menu: its Quit ends the program.
void install_application_menu(Desktop& d) {
  GSimpleAction* quit = g_simple_action_new("quit", nullptr);
  g_signal_connect(quit, "activate", G_CALLBACK(+[](GSimpleAction*, GVariant*, gpointer p) {
                     end_application(*static_cast<Desktop*>(p), 0, false);
                   }),
                   &d);
  g_action_map_add_action(G_ACTION_MAP(d.gtk), G_ACTION(quit));
  g_object_unref(quit);
  const char* accels[] = {"<Primary>q", nullptr};
  gtk_application_set_accels_for_action(d.gtk, "app.quit", accels);

  GMenu* bar = g_menu_new();
  GMenu* app_menu = g_menu_new();
  g_menu_append(app_menu, "Quit", "app.quit");
  g_menu_append_submenu(bar, kProductName, G_MENU_MODEL(app_menu));
  gtk_application_set_menubar(d.gtk, G_MENU_MODEL(bar));
  g_object_unref(app_menu);
  g_object_unref(bar);
}

// The setup hook: runs once when the loop is ready.
void on_startup(GApplication*, gpointer p) {
  Desktop& d = *static_cast<Desktop*>(p);
  install_application_menu(d);
  // The configuration's window opens at once.
  d.host->create_main_window();
  // The menu-bar item and its panel: without them the program does not run.
  d.host->create_panel_window();
  auto tray = create_tray(d.handle, [] { return headline_temperature(); });
  if (!tray) {
    std::fprintf(stderr, "vornix: could not create the menu-bar item: %s\n", tray.error().c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  d.tray = std::move(*tray);
  start_background_work(d.handle);
  // The application lives in the menu bar even with every window hidden.
  g_application_hold(G_APPLICATION(d.gtk));
}

// The run-event handler's reopen request: a second launch of the program.
gboolean on_reopen_request(gint fd, GIOCondition, gpointer p) {
  Desktop& d = *static_cast<Desktop*>(p);
  if (accept_reopen_request(fd)) d.host->show_main_window();
  return G_SOURCE_CONTINUE;
}

}  // namespace

int run_desktop() {
  // A launch while the program runs is a reopen request for the running one, and ends here.
  Desktop d;
  if (auto path = instance_socket_path()) {
    d.instance_path = *path;
    auto claim = claim_instance(d.instance_path);
    if (claim && !claim->primary) return 0;
    if (claim) {
      d.instance = *claim;
    } else {
      std::fprintf(stderr, "vornix: running without the single-instance guard: %s\n", claim.error().c_str());
    }
  }

  // 1. The application with the shell's defaults.
  if (!gtk_init_check(nullptr, nullptr)) {
    // A server, a container or a login over ssh: the headless mode serves the same interface.
    std::fprintf(stderr, "vornix: no display: run `vornix --serve` and open the printed address\n");
    return 1;
  }
  d.gtk = gtk_application_new(kIdentifier, G_APPLICATION_NON_UNIQUE);

  // 2. The plug-ins, in order; their calls reach the page through the bridge.
  for (const auto& name : plugin_order()) d.plugins.push_back(name);

  // 3. The setup hook, the window events (attached as each window is built) and the dispatcher.
  g_signal_connect(d.gtk, "startup", G_CALLBACK(on_startup), &d);
  g_signal_connect(d.gtk, "activate", G_CALLBACK(+[](GApplication*, gpointer) {}), nullptr);

  // 4. The application context, on its own start-up thread.
  build_context_or_exit();

  // 5. The host of the windows, and the bridge that their page talks to, with this run's token.
  d.host = std::make_unique<DesktopHost>(d.gtk, [&d](int code, bool restart) { end_application(d, code, restart); });
  d.handle = AppHandle{&d.bus, &d.runtime, d.host.get()};
  d.host->set_app_handle(d.handle);
  d.bridge = std::make_unique<Bridge>(d.handle);
  auto bound = d.bridge->bind(0);
  if (!bound) {
    std::fprintf(stderr, "vornix: %s\n", bound.error().c_str());
    return 1;
  }
  d.host->set_pages({d.bridge->page_url("main"), d.bridge->page_url("tray"), "http://127.0.0.1:" + std::to_string(*bound),
                   d.bridge->token()});
  std::thread serving([&d] { d.bridge->serve(); });

  if (d.instance.listen_fd >= 0) g_unix_fd_add(d.instance.listen_fd, G_IO_IN, on_reopen_request, &d);
  for (int sig : {SIGINT, SIGTERM})
    g_unix_signal_add(sig, +[](gpointer p) -> gboolean {
      end_application(*static_cast<Desktop*>(p), 0, false);
      return G_SOURCE_CONTINUE;
    }, &d);
  ignore_broken_pipe();

  // 6. The event loop, until the application ends.
  g_application_run(G_APPLICATION(d.gtk), 0, nullptr);

  d.bridge->stop();
  serving.join();
  release_instance(d.instance, d.instance_path);
  // The metrics thread and running command tasks are never stopped: they end with the process.
  std::fflush(nullptr);
  std::_Exit(d.exit_code);
}

}  // namespace vornix

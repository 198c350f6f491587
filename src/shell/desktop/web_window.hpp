#pragma once
// A window of the application that shows the page in a web view, built from its definition.
#include <gtk/gtk.h>

#include <functional>
#include <string>

#include "base/config.hpp"

namespace vornix {

struct WebWindowOptions {
  std::string url;            // the page on the loopback bridge, with its token
  std::string allowed_origin;  // navigation stays inside this origin
  GtkWidget* related_window = nullptr;  // share its web process
  // The page loads when the window is first shown rather than at once: a window that may never
  // be opened costs no page.
  bool load_when_shown = false;
  // An outside https:// link the page tried to open; it goes to the desktop's browser.
  std::function<void(const std::string& url)> open_outside;
  // A command the page sent on its message channel, and how it is answered (once, on any
  // thread). Without it the page has no channel and uses the loopback socket.
  std::function<void(const std::string& message, std::function<void(std::string)> reply)> on_page_message;
};

// Builds the window, hidden. The caller connects the window's events and shows it.
GtkWidget* create_web_window(GtkApplication* app, const WindowDefinition& def, const WebWindowOptions& opts);

}  // namespace vornix

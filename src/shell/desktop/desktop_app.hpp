#pragma once

namespace vornix {

// The desktop application: the main window, the menu-bar item with its panel, and the page's
// commands over the loopback bridge. Returns only by ending the process.
int run_desktop();

}  // namespace vornix

#pragma once

namespace vornix {

// Starts the desktop application. Its windows and menu-bar item need the desktop toolkit, whose
// libraries take a long time and much memory to load, so they live in a part of their own that
// is loaded only here; `vornix call` and `vornix --serve` never pay for it. Returns the exit code.
int launch_desktop();

}  // namespace vornix

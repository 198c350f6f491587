#pragma once
// The library entry: everything the program does starts here.

namespace vornix {

// Builds and runs the application for the given command line; returns the process exit status.
//   vornix                      the desktop application
//   vornix --serve [--port N]   headless: serves the page on the loopback bridge
//   vornix call <command> [json] [--events]
int run(int argc, char** argv);

}  // namespace vornix

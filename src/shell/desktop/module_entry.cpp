// The entry point of the desktop part, the only symbol it exports (see desktop_launch.cpp).
#include "shell/desktop/desktop_app.hpp"

extern "C" __attribute__((visibility("default"))) int vornix_desktop_main() { return vornix::run_desktop(); }

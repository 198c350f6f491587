// The login entry starts the installed program by name, as its menu entry does, and any other
// build by its quoted full path.
#include <gtest/gtest.h>

#include "platform/autostart.hpp"

namespace vornix {
namespace {

TEST(Autostart, ExecNamesTheInstalledProgramAndQuotesOtherBuilds) {
  EXPECT_EQ(autostart_exec("/usr/bin/vornix"), "vornix");
  EXPECT_EQ(autostart_exec("/home/me/src/vornix/build/vornix"), "\"/home/me/src/vornix/build/vornix\"");
  EXPECT_EQ(autostart_exec("/opt/a \"b\"/$x/vornix"), "\"/opt/a \\\"b\\\"/\\$x/vornix\"");
}

}  // namespace
}  // namespace vornix

#pragma once
// Permission-denied tests under root: root reads any folder, whatever its mode. This runs a
// body on a fresh thread that has given up the two capabilities that bypass file permissions
// (capabilities belong to the thread, so the rest of the process keeps them). For an ordinary
// user the body simply runs on that thread.
#include <functional>

namespace vornix::testing {

void without_dac_override(const std::function<void()>& body);

}  // namespace vornix::testing

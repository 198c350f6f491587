/*
 * Runs a body on a new thread that first lowers two file-permission capabilities, then joins it,
 * so the call blocks until the body returns.
 */
#include "support/without_dac_override.hpp"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

namespace vornix::testing {

void without_dac_override(const std::function<void()>& body) {
  std::thread t([&body] {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) == 0) {
      // Only the effective set is lowered; if capget fails, the body runs with its capabilities
      // unchanged.
      const unsigned mask = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
      data[0].effective &= ~mask;
      ::syscall(SYS_capset, &header, data);
    }
    body();
  });
  t.join();
}

}  // namespace vornix::testing

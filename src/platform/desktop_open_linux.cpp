/*
 * Hands the target to xdg-open and returns how that process ended.
 */
#include "platform/desktop_open.hpp"

namespace vornix {

ProcessOutcome desktop_open(const std::string& target) { return run_process({"xdg-open", target}); }

}  // namespace vornix

/*
 * Defines the disk map's shared cancellation flag, initially cleared.
 */
#include "commands/space_lens/cancel.hpp"

namespace vornix {

std::atomic<bool> CANCEL{false};

}  // namespace vornix

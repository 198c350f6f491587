#pragma once
// Shows one item in the desktop's file manager, its enclosing folder open with the item selected.
// macOS: `open -R`. Linux: the file manager's ShowItems call on the session bus, or the desktop
// opener on the enclosing folder when no file manager answers. A path beginning with "-" is never
// handed to a tool where it could be read as an option.
#include <string>

#include "platform/process.hpp"

namespace vornix {

// The outcome of the tool that did the work: not started, non-zero (nothing revealed, the item
// does not exist among them), or success.
ProcessOutcome reveal_in_file_manager(const std::string& path);

}  // namespace vornix

#include "platform/reveal.hpp"

namespace vornix {

ProcessOutcome reveal_in_file_manager(const std::string& path) {
  // A relative path beginning with "-" would be read as an option: "./" keeps its meaning.
  const std::string arg = (!path.empty() && path[0] == '-') ? "./" + path : path;
  return run_process({"open", "-R", arg});
}

}  // namespace vornix

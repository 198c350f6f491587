/*
 * A fixed path; nothing is read from the environment.
 */
#include "platform/temp_dir.hpp"

namespace vornix {

std::filesystem::path system_temp_dir() { return "/tmp"; }

}  // namespace vornix

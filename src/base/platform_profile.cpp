/*
 * Maps the compile target to a Platform, and converts a Platform to and from its lower-case name.
 */
#include "base/platform_profile.hpp"

namespace vornix {

Platform build_platform() {
#ifdef __APPLE__
  return Platform::Macos;
#else
  return Platform::Linux;
#endif
}

std::optional<Platform> parse_platform(std::string_view name) {
  if (name == "macos") return Platform::Macos;
  if (name == "linux") return Platform::Linux;
  return std::nullopt;
}

// Any value other than Macos is named "linux".
std::string_view platform_name(Platform platform) { return platform == Platform::Macos ? "macos" : "linux"; }

}  // namespace vornix

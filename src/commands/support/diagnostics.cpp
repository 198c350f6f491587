/*
 * Assembles the diagnostics record from the OS facts, the built-in version and the build
 * architecture, and writes it as JSON.
 */
#include "commands/support/diagnostics.hpp"

#include "base/config.hpp"

namespace vornix {

// With no long version, name "Linux" and version "6.1" give "Linux 6.1". A missing name falls back
// to "Darwin", so "macOS" is reached only when the name is present but empty.
std::string os_text(const OsInfo& facts) {
  if (facts.long_version) return *facts.long_version;
  const std::string name = facts.name.value_or("Darwin");
  if (!name.empty() && facts.version) return name + " " + *facts.version;
  if (!name.empty()) return name;
  return "macOS";
}

Diagnostics diagnostics_from(const OsInfo& facts, Platform platform) {
  return Diagnostics{kVersion, os_text(facts), facts.kernel_release.value_or(""), build_arch(),
                     std::string(platform_name(platform))};
}

Diagnostics get_diagnostics(Platform platform) { return diagnostics_from(read_os_info(), platform); }

Json to_json(const Diagnostics& d) {
  Json j = Json::object();
  j["appVersion"] = d.app_version;
  j["os"] = d.os;
  j["kernel"] = d.kernel;
  j["arch"] = d.arch;
  j["platform"] = d.platform;
  return j;
}

}  // namespace vornix

#pragma once
// The update manifest ("latest.json"): the newest version, its notes and date, and per platform
// ("linux-x86_64", "darwin-aarch64", ...) the package's https URL and its minisign signature.
#include <map>
#include <string>
#include <string_view>

#include "base/result.hpp"

namespace vornix {

struct UpdatePackage {
  std::string url;
  std::string signature;  // the minisign signature file, usually in Base64
};

struct UpdateManifest {
  std::string version;
  std::string notes;
  std::string pub_date;
  std::map<std::string, UpdatePackage> platforms;
};

Result<UpdateManifest> parse_update_manifest(std::string_view text);

// This build's platform key: "{os}-{arch}".
std::string update_platform_key();

}  // namespace vornix

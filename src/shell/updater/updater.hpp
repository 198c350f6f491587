#pragma once
// The updater: asks the configured manifest whether a newer version exists, and downloads,
// verifies and installs it. Nothing is written before the package's signature has been checked
// against the configured key, and the installed program is replaced in one rename.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/json.hpp"
#include "base/result.hpp"

namespace vornix {

// Where updates come from and where they go. The program uses `built_in_update_source()`;
// tests give another endpoint, key, trust store and target.
struct UpdateSource {
  std::string endpoint;            // https URL of the manifest
  std::string public_key;          // minisign public key (Base64 of the key file)
  std::string trust_store;         // PEM file of trusted certificate authorities; empty: the system's
  std::filesystem::path executable;  // the installed program that an update replaces
  std::string current_version;
  std::string platform;            // manifest key of this build
  std::uint64_t max_manifest_bytes = 1024 * 1024;
  std::uint64_t max_package_bytes = 512ull * 1024 * 1024;
  std::chrono::seconds stall_timeout{30};
};

UpdateSource built_in_update_source();

struct AvailableUpdate {
  std::string version;
  std::string current_version;
  std::string notes;
  std::string pub_date;
};

// nullopt when the program is up to date.
Result<std::optional<AvailableUpdate>> check_for_update(const UpdateSource& source);

// One message of the download's progress channel:
// {"event":"Started","data":{"contentLength":n|null}}, {"event":"Progress","data":{"chunkLength":n}},
// {"event":"Finished"}.
using UpdateProgress = std::function<void(const Json& message)>;

// Downloads and installs `version`, which must still be the manifest's newer version.
Status download_and_install(const UpdateSource& source, const std::string& version, const UpdateProgress& progress);

}  // namespace vornix

#pragma once
// Application bundles built inside a test: Info.plist written as XML or binary (through
// libplist) or as raw bytes, launcher files in Contents/MacOS, resources.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vornix::testing {

enum class PlistForm { Xml, Binary };

// A property list whose root dictionary holds the given string values.
std::string plist_bytes(const std::vector<std::pair<std::string, std::string>>& strings, PlistForm form);

struct BundleSpec {
  std::vector<std::pair<std::string, std::string>> plist;  // the root dictionary's strings
  PlistForm form = PlistForm::Xml;
  bool has_plist = true;
  std::string raw_plist;  // when not empty, written as Info.plist instead
  std::map<std::string, std::string> files;  // relative to Contents
};

using Strings = std::vector<std::pair<std::string, std::string>>;
BundleSpec xml_plist(const Strings& kv);
BundleSpec binary_plist(const Strings& kv);
BundleSpec raw_plist(const std::string& bytes);
BundleSpec without_plist();

// Creates <folder>/<name> as described and returns its path.
std::filesystem::path make_bundle(const std::filesystem::path& folder, const std::string& name, const BundleSpec& spec);

// Writes `bytes` bytes of data (allocated for real, not sparse).
void write_filler(const std::filesystem::path& p, std::size_t bytes);

// A Steam manifest at ~/Library/Application Support/Steam/steamapps/appmanifest_<id>.acf.
std::filesystem::path write_manifest(const std::filesystem::path& home, const std::string& id, const std::string& body);

}  // namespace vornix::testing

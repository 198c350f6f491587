/*
 * Builds application bundles and related files on disk for uninstaller tests. A BundleSpec,
 * usually made by one of the small factory functions, says three things: whether
 * Contents/Info.plist is serialised by libplist as XML or binary, written from given bytes, or
 * left out; and which extra files go under Contents. make_bundle creates the folders and writes
 * everything through write_text. write_filler and write_manifest add sized data files and Steam
 * app manifests under a home folder.
 */
#include "commands/uninstaller/bundle_fixture.hpp"

#include <plist/plist.h>

#include <cstdlib>

#include "support/test_env.hpp"

namespace vornix::testing {

std::string plist_bytes(const std::vector<std::pair<std::string, std::string>>& strings, PlistForm form) {
  plist_t dict = plist_new_dict();
  for (const auto& [k, v] : strings) plist_dict_set_item(dict, k.c_str(), plist_new_string(v.c_str()));
  char* out = nullptr;
  uint32_t len = 0;
  if (form == PlistForm::Binary) {
    plist_to_bin(dict, &out, &len);
  } else {
    plist_to_xml(dict, &out, &len);
  }
  // The length is passed explicitly because a binary property list can contain zero bytes, which a
  // C-string copy would cut short.
  std::string bytes(out, len);
  std::free(out);
  plist_free(dict);
  return bytes;
}

std::filesystem::path make_bundle(const std::filesystem::path& folder, const std::string& name, const BundleSpec& spec) {
  const auto bundle = folder / name;
  std::filesystem::create_directories(bundle / "Contents");
  // raw_plist takes precedence over has_plist, plist and form, so a spec with raw bytes ignores
  // its dictionary fields.
  if (!spec.raw_plist.empty()) {
    write_text(bundle / "Contents" / "Info.plist", spec.raw_plist);
  } else if (spec.has_plist) {
    write_text(bundle / "Contents" / "Info.plist", plist_bytes(spec.plist, spec.form));
  }
  // The bundle folder and Contents always exist, even for without_plist() or a spec with no files.
  for (const auto& [rel, content] : spec.files) write_text(bundle / "Contents" / rel, content);
  return bundle;
}

BundleSpec xml_plist(const Strings& kv) {
  BundleSpec s;
  s.plist = kv;
  return s;
}

BundleSpec binary_plist(const Strings& kv) {
  BundleSpec s = xml_plist(kv);
  s.form = PlistForm::Binary;
  return s;
}

BundleSpec raw_plist(const std::string& bytes) {
  BundleSpec s;
  s.raw_plist = bytes;
  return s;
}

BundleSpec without_plist() {
  BundleSpec s;
  s.has_plist = false;
  return s;
}

void write_filler(const std::filesystem::path& p, std::size_t bytes) {
  std::string data(bytes, '\0');
  for (std::size_t i = 0; i < bytes; ++i) data[i] = static_cast<char>('a' + i % 23);
  write_text(p, data);
}

std::filesystem::path write_manifest(const std::filesystem::path& home, const std::string& id, const std::string& body) {
  const auto p = home / "Library/Application Support/Steam/steamapps" / ("appmanifest_" + id + ".acf");
  write_text(p, body);
  return p;
}

}  // namespace vornix::testing

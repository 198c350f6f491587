/*
 * Parses the update manifest JSON into an UpdateManifest and builds this build's platform key.
 * Parsing fails on malformed or too-deep JSON, a missing version, or a missing platforms object.
 * Platform entries that have no URL are dropped.
 */
#include "shell/updater/manifest.hpp"

#include "base/config.hpp"
#include "base/json.hpp"

namespace vornix {
namespace {

// The parser callback stops the parse at any nesting deeper than this.
constexpr int kMaxDepth = 8;  // the manifest is three levels deep

std::string string_field(const Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

Result<UpdateManifest> parse_update_manifest(std::string_view text) {
  bool too_deep = false;
  // The callback returns false once the depth is exceeded, which makes the parse discard the
  // document. Exceptions are off, so malformed text gives a discarded value instead of throwing.
  const Json doc = Json::parse(
      text.begin(), text.end(),
      [&too_deep](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) too_deep = true;
        return !too_deep;
      },
      false);
  if (too_deep || doc.is_discarded() || !doc.is_object()) return Err{"The update manifest is not valid JSON."};
  UpdateManifest m;
  m.version = string_field(doc, "version");
  m.notes = string_field(doc, "notes");
  m.pub_date = string_field(doc, "pub_date");
  if (m.version.empty()) return Err{"The update manifest names no version."};
  auto platforms = doc.find("platforms");
  if (platforms == doc.end() || !platforms->is_object()) return Err{"The update manifest lists no platforms."};
  for (const auto& [key, entry] : platforms->items()) {
    // Entries that are not objects, or that have no URL, are skipped silently. A missing signature
    // is kept as empty and refused later, at download time.
    if (!entry.is_object()) continue;
    UpdatePackage p{string_field(entry, "url"), string_field(entry, "signature")};
    if (!p.url.empty()) m.platforms.emplace(key, std::move(p));
  }
  return m;
}

// Any OS that is neither Apple nor Windows is keyed as linux.
std::string update_platform_key() {
#if defined(__APPLE__)
  const char* os = "darwin";
#elif defined(_WIN32)
  const char* os = "windows";
#else
  const char* os = "linux";
#endif
  return std::string(os) + "-" + build_arch();
}

}  // namespace vornix

#pragma once
// Semantic versions ("1.10.0", "2.0.0-rc.1+build.5") ordered by precedence, so "0.1.100" is newer
// than "0.1.57" and a pre-release comes before its release.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornix {

struct SemVer {
  unsigned long long major = 0, minor = 0, patch = 0;
  std::vector<std::string> pre;  // dot-separated pre-release identifiers; empty for a release
};

// nullopt unless the text is a whole semantic version; a leading "v" is allowed, build metadata
// is ignored.
std::optional<SemVer> parse_semver(std::string_view text);

// Negative, zero or positive as a precedes, equals or follows b.
int compare_semver(const SemVer& a, const SemVer& b);

}  // namespace vornix

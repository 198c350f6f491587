/*
 * Builds the Json object for one residue. A pathUri is added only when lossy_path_uri gives one
 * for the path.
 */
#include "commands/uninstall/residue.hpp"

#include "lib/path_text.hpp"
#include "lib/path_uri.hpp"

namespace vornix {

Json to_json(const Residue& r) {
  Json out{{"path", path_text(r.path)},
           {"name", r.name},
           {"sizeBytes", r.size_bytes},
           {"matchType", r.match_type},
           {"container", r.container}};
  if (auto uri = lossy_path_uri(r.path)) out["pathUri"] = std::move(*uri);
  return out;
}

}  // namespace vornix

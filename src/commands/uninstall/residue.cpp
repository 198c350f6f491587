#include "commands/uninstall/residue.hpp"

namespace vornix {

Json to_json(const Residue& r) {
  return Json{{"path", r.path},
              {"name", r.name},
              {"sizeBytes", r.size_bytes},
              {"matchType", r.match_type},
              {"container", r.container}};
}

}  // namespace vornix

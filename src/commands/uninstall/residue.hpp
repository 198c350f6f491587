#pragma once
// One leftover of an application offered for removal.
#include <cstdint>
#include <string>

#include "lib/json.hpp"

namespace vornix {

struct Residue {
  std::string path;        // full path, invalid UTF-8 replaced
  std::string name;        // last component, decoded the same way
  std::uint64_t size_bytes = 0;
  std::string match_type;  // "bundle-id" or "name"
  std::string container;   // the place's label, or "Jeu Steam"
};

Json to_json(const Residue& r);

}  // namespace vornix

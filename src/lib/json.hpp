#pragma once
// Every record crossing the command interface keeps its key order, so the ordered flavour is
// the only JSON type the program uses.
#include <nlohmann/json.hpp>

namespace vornix {
using Json = nlohmann::ordered_json;
}

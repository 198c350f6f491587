#pragma once
// Every record crossing the command interface keeps its key order, so the ordered flavour is
// the only JSON type the program uses.
#include <optional>

#include <nlohmann/json.hpp>

namespace vornix {
using Json = nlohmann::ordered_json;

// The value, or null when there is none: how every record writes its optional fields.
template <class T>
Json json_or_null(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}
}

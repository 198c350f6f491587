#pragma once
// Every record crossing the command interface keeps its key order, so the ordered flavour is
// the only JSON type the program uses.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace vornix {
using Json = nlohmann::ordered_json;

// The value, or null when there is none: how every record writes its optional fields.
template <class T>
Json json_or_null(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

// A value as the text a client receives; bytes that are not UTF-8 (names read from the disk)
// are replaced, never a reason to fail.
inline std::string json_text(const Json& v) { return v.dump(-1, ' ', false, Json::error_handler_t::replace); }
}

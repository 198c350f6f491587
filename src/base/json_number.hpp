#pragma once
// Single-precision figures travel as the shortest decimal that reads back as the same float
// (12.3f is written 12.3, not 12.300000190734863).
#include <charconv>

#include "base/json.hpp"

namespace vornix {

inline Json json_f32(float v) {
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  double d = 0;
  std::from_chars(buf, end, d);  // NaN and infinities come back as such and are written null
  return Json(d);
}

}  // namespace vornix

#pragma once
// JSON text from outside the process (command arguments on the command line and over the
// bridge) is parsed only through here: bounded in size and in nesting, so that hostile text can
// neither exhaust memory nor overflow the stack of the code that later walks the value.
#include <cstddef>
#include <string_view>

#include "base/json.hpp"
#include "base/result.hpp"

namespace vornix {

struct JsonLimits {
  std::size_t max_bytes = std::size_t{1} << 20;  // arguments are short lists of paths and flags
  std::size_t max_depth = 512;                   // arrays and objects inside one another
};

// The value, or an error naming what was wrong (malformed text, too large, nested too deep).
Result<Json> parse_json_limited(std::string_view text, JsonLimits limits = {});

// One command's arguments: a JSON object within the limits; empty text is an empty object.
Result<Json> parse_arguments(std::string_view text, JsonLimits limits = {});

}  // namespace vornix

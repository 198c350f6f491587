#pragma once
// Paths as callers send them back: the `file://` URI of the exact bytes (what a result gives for a
// name that is not UTF-8), or the path's own text. Text with U+FFFD may be the lossy copy of
// another name, so it is taken only when it names an existing item exactly and no other name in
// the same folder reads the same; otherwise it is refused, never guessed: a lossy text never
// lands on a look-alike, and a file that can be named exactly is never skipped in silence.
#include <filesystem>
#include <string>
#include <vector>

#include "base/result.hpp"

namespace vornix {

// One path, or a "Refused: ..." text.
Result<std::filesystem::path> path_from_caller(const std::string& text);

// Every string of a request, in order; the first refusal is the whole request's.
Result<std::vector<std::filesystem::path>> to_paths(const std::vector<std::string>& texts);

}  // namespace vornix

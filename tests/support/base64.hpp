#pragma once
// Base64 (the standard alphabet, with padding) for tests that build signatures or read the data
// URLs the program answers with.
#include <string>

namespace vornix::testing {

std::string base64(const std::string& bytes);
// Stops at the first '='; the tests decode only what the program wrote.
std::string base64_decode(const std::string& text);

}  // namespace vornix::testing

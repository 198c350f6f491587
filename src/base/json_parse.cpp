/*
 * Parses JSON from outside the process in two passes. First a SAX walk with DepthCheck builds
 * nothing and stops at the first syntax error or the first level past the limit. Only after that
 * walk succeeds does the real parse build the value. parse_arguments adds the rule that arguments
 * form one object.
 */
#include "base/json_parse.hpp"

#include <string>

namespace vornix {
namespace {

// Walks the text once without building anything, stopping at the first level past the limit,
// so that no value deeper than the limit is ever built.
class DepthCheck : public nlohmann::json_sax<Json> {
 public:
  explicit DepthCheck(std::size_t max_depth) : max_depth_(max_depth) {}

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return enter(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return leave(); }
  bool start_array(std::size_t) override { return enter(); }
  bool end_array() override { return leave(); }
  // The offset is kept for the error message; returning false ends the walk.
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    malformed_at_ = position;
    return false;
  }

  bool too_deep() const { return too_deep_; }
  std::size_t malformed_at() const { return malformed_at_; }

 private:
  // Arrays and objects count together: with max_depth 512, the 512th nested opening is accepted
  // and the 513th stops the walk.
  bool enter() {
    if (++depth_ > max_depth_) {
      too_deep_ = true;
      return false;
    }
    return true;
  }
  bool leave() {
    --depth_;
    return true;
  }

  std::size_t max_depth_;
  std::size_t depth_ = 0;
  bool too_deep_ = false;
  std::size_t malformed_at_ = 0;
};

}  // namespace

Result<Json> parse_json_limited(std::string_view text, JsonLimits limits) {
  // The size is checked first, so oversized text is never walked at all.
  if (text.size() > limits.max_bytes)
    return Err{"Refused: JSON text larger than " + std::to_string(limits.max_bytes) + " bytes"};
  DepthCheck check(limits.max_depth);
  if (!Json::sax_parse(text.begin(), text.end(), &check)) {
    // Both the depth stop and a syntax error make sax_parse return false; too_deep tells them
    // apart.
    if (check.too_deep()) return Err{"Refused: JSON nested deeper than " + std::to_string(limits.max_depth) + " levels"};
    return Err{"Malformed JSON at byte " + std::to_string(check.malformed_at())};
  }
  // With exceptions off, a failure gives a discarded value instead of a throw, which becomes an
  // error here.
  Json value = Json::parse(text.begin(), text.end(), nullptr, false);
  if (value.is_discarded()) return Err{"Malformed JSON"};
  return value;
}

Result<Json> parse_arguments(std::string_view text, JsonLimits limits) {
  // Only truly empty text counts as no arguments; whitespace-only text goes to the parser.
  if (text.empty()) return Json::object();
  auto value = parse_json_limited(text, limits);
  if (!value) return value;
  // Text within the limits that is not an object, such as "[1]", fails after parsing.
  if (!value->is_object()) return Err{"Arguments must be a JSON object"};
  return value;
}

}  // namespace vornix

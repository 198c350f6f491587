/*
 * Takes the last component of a path by trimming its tail and keeping what follows the last slash,
 * and joins a parent with one name.
 */
#include "base/last_component.hpp"

namespace vornix {

std::optional<std::string> last_component(std::string_view p) {
  // Trailing "/" and "/." are stripped in turn until neither remains: "a/b/./" becomes "a/b",
  // giving "b".
  for (;;) {
    while (!p.empty() && p.back() == '/') p.remove_suffix(1);
    if (p.size() >= 2 && p.substr(p.size() - 2) == "/.") {
      p.remove_suffix(2);
      continue;
    }
    break;
  }
  if (p.empty() || p == ".") return std::nullopt;
  const auto slash = p.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? p : p.substr(slash + 1);
  if (last == "..") return std::nullopt;
  return std::string(last);
}

std::string join_name(std::string_view parent, std::string_view name) {
  std::string out;
  out.reserve(parent.size() + name.size() + 1);
  out.append(parent);
  if (!parent.empty() && parent.back() != '/') out.push_back('/');
  out.append(name);
  return out;
}

}  // namespace vornix

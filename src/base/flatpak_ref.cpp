/*
 * Checks Flatpak and portal names by walking them as string views, without allocating.
 * is_flatpak_app_id splits the id at dots and tests each element with the character predicates.
 * is_portal_app_id first accepts the "snap." form, then falls back to the id check. is_runtime_ref
 * cuts out three fields and reuses the id check for the first one.
 */
#include "base/flatpak_ref.hpp"

namespace vornix {
namespace {

// The length is checked before any splitting, so a 256-character id fails whatever its parts look
// like.
constexpr std::size_t kMaxIdLength = 255;

bool ascii_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool ascii_digit(char c) { return c >= '0' && c <= '9'; }
bool id_char(char c) { return ascii_alpha(c) || ascii_digit(c) || c == '_' || c == '-'; }

bool all_of(std::string_view s, bool (*ok)(char)) {
  for (const char c : s)
    if (!ok(c)) return false;
  return true;
}

}  // namespace

bool is_flatpak_app_id(std::string_view id) {
  if (id.empty() || id.size() > kMaxIdLength) return false;
  std::size_t parts = 0;
  while (true) {
    // The last element has no dot, so dot is npos and substr(0, npos) takes the rest. "a..b"
    // yields an empty middle part and a trailing dot yields an empty final part, and both fail.
    const std::size_t dot = id.find('.');
    const std::string_view part = id.substr(0, dot);
    if (part.empty() || !all_of(part, id_char)) return false;
    // front() is only read after the empty check above, so "1a.b" fails here while "_a.b" passes.
    if (!ascii_alpha(part.front()) && part.front() != '_') return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    id.remove_prefix(dot + 1);
  }
  // "org.gnome.Maps" counts 3 parts and passes; a lone "Maps" counts 1 and fails.
  return parts >= 2;
}

bool is_portal_app_id(std::string_view id) {
  constexpr std::string_view kSnap = "snap.";
  // rfind at position 0 only tests for a prefix.
  if (id.rfind(kSnap, 0) == 0) {
    const std::string_view name = id.substr(kSnap.size());
    return !name.empty() && name.size() <= 40 &&
           all_of(name, [](char c) { return (c >= 'a' && c <= 'z') || ascii_digit(c) || c == '-'; });
  }
  return is_flatpak_app_id(id);
}

bool is_runtime_ref(std::string_view ref) {
  constexpr std::string_view kPrefix = "runtime/";
  if (ref.rfind(kPrefix, 0) != 0) return false;
  ref.remove_prefix(kPrefix.size());
  const std::size_t a = ref.find('/');
  if (a == std::string_view::npos) return false;
  const std::size_t b = ref.find('/', a + 1);
  // Without a second slash there is no branch, so "runtime/a.b/x86_64" fails.
  if (b == std::string_view::npos) return false;
  const std::string_view id = ref.substr(0, a);
  const std::string_view arch = ref.substr(a + 1, b - a - 1);
  const std::string_view branch = ref.substr(b + 1);
  if (!is_flatpak_app_id(id)) return false;
  if (arch.empty() || arch.size() > 32 || !all_of(arch, [](char c) { return ascii_alpha(c) || ascii_digit(c) || c == '_'; }))
    return false;
  if (branch.empty() || branch.size() > 128 || branch.front() == '.' || branch.front() == '-') return false;
  // A slash inside the branch is not an allowed character, so refs with extra fields fail here.
  return all_of(branch, [](char c) { return id_char(c) || c == '.'; });
}

}  // namespace vornix

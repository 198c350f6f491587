/*
 * Decides and carries out the removal of a package-installed Linux application. package_target
 * turns an inventory kind, path, id and optional package name into a name that passes that kind's
 * validator. preview_removal reports the target, whether authorisation is needed and, for a Debian
 * package, the packages apt would remove; remove_package validates the target again and runs pkcon
 * or pkexec apt-get, flatpak uninstall or snap remove. Each tool's outcome goes through its own
 * *_error function, which gives nothing on success, a fixed cancelled or not-authorised text, or
 * the tool's own words.
 */
#include "commands/uninstaller/package_removal.hpp"

#include <algorithm>
#include <cerrno>

#include "base/path_text.hpp"
#include "base/text_case.hpp"
#include "base/try.hpp"
#include "platform/desktop_entry.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCancelled = "Action annulée.";
constexpr const char* kNotAuthorised =
    "Not authorised: the system refused this removal, or no authentication agent was there to ask for your "
    "password.";

// A tool counts as absent only when it could not start because the program was not found; any
// other start failure is reported as an error.
bool absent(const ProcessOutcome& run) { return !run.started && run.start_error == os_error_text(ENOENT); }

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The tool's own words (standard error, else standard output), or a generic text.
std::string tool_words(const ProcessOutcome& run, const std::string& tool) {
  if (!run.started) return "Couldn't launch " + tool + ": " + run.start_error;
  // Standard error is tried first; output that is empty after trimming falls through to standard
  // output, then to the exit status.
  for (const std::string* stream : {&run.err, &run.out}) {
    const std::string text = utf8_lossy(*stream);
    const std::string_view trimmed = trim_unicode_space(text);
    if (!trimmed.empty()) return std::string(trimmed);
  }
  return "The removal failed (" + tool + " exited with status " + std::to_string(run.exit_code) + ").";
}

bool is_lower_alnum(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// PackageKit says so in the transaction's error when polkit's prompt was dismissed or timed out.
std::optional<std::string> pkcon_error(const ProcessOutcome& run) {
  if (run.success()) return std::nullopt;
  // Both streams are searched together, since the message may appear on either.
  const std::string all = run.out + run.err;
  if (contains(all, "Failed to obtain authentication") || contains(all, "authentication was cancelled"))
    return std::string(kCancelled);
  if (contains(all, "not-authorized") || contains(all, "Not authorized")) return std::string(kNotAuthorised);
  return tool_words(run, "pkcon");
}

std::optional<std::string> pkexec_error(const ProcessOutcome& run) {
  if (run.success()) return std::nullopt;
  // Exit codes 126 and 127 are read as pkexec's own dismissed-prompt and not-authorised codes; any
  // other failure is reported in apt-get's words.
  if (run.started && run.signal == 0 && run.exit_code == 126) return std::string(kCancelled);
  if (run.started && run.signal == 0 && run.exit_code == 127) return std::string(kNotAuthorised);
  return tool_words(run, "apt-get");
}

std::optional<std::string> flatpak_error(const ProcessOutcome& run) {
  // Checked before success, because a run that never started is not a success and would otherwise
  // yield only a generic launch error.
  if (absent(run))
    return std::string("flatpak was not found: it is needed to remove a Flatpak application (Debian package flatpak).");
  if (run.success()) return std::nullopt;
  // The system helper's refusal when polkit's prompt was dismissed.
  if (contains(run.err, "not allowed for user")) return std::string(kCancelled);
  return tool_words(run, "flatpak");
}

std::optional<std::string> snap_error(const ProcessOutcome& run) {
  if (absent(run)) return std::string("snap was not found: it is needed to remove a snap (Debian package snapd).");
  if (run.success()) return std::nullopt;
  if (contains(run.err, "cancelled") || contains(run.err, "dismissed")) return std::string(kCancelled);
  if (contains(run.err, "access denied")) return std::string(kNotAuthorised);
  return tool_words(run, "snap");
}

std::optional<std::string> remove_debian_package(const std::string& package) {
  // PackageKit asks polkit itself; -y because nobody is at the tool's own prompt.
  const ProcessOutcome pkcon = run_process({"pkcon", "-y", "remove", package});
  // pkcon is tried first, and pkexec only when pkcon is not installed; a pkcon that ran and failed
  // gives the final answer.
  if (!absent(pkcon)) return pkcon_error(pkcon);
  const ProcessOutcome pkexec = run_process({"pkexec", "apt-get", "remove", "-y", package});
  if (!absent(pkexec)) return pkexec_error(pkexec);
  return std::string(
      "Neither pkcon nor pkexec was found: Vornix hands the removal of a Debian package to PackageKit (Debian "
      "package packagekit-tools) or to pkexec (Debian package pkexec).");
}

std::optional<std::string> debian_owner(const fs::path& file) {
  const ProcessOutcome run = run_process({"dpkg-query", "-S", file.native()});
  if (!run.success()) return std::nullopt;
  // "chromium: /usr/share/applications/chromium.desktop"; a file diverted or shared by several
  // packages is listed as "a, b: path", which names no single owner.
  const std::string line = run.out.substr(0, run.out.find('\n'));
  const auto colon = line.find(": ");
  if (colon == std::string::npos) return std::nullopt;
  std::string name = line.substr(0, colon);
  if (!is_debian_package(name)) return std::nullopt;
  return name;
}

}  // namespace

std::optional<AppKind> parse_app_kind(std::string_view kind) {
  if (kind == "deb") return AppKind::Deb;
  if (kind == "flatpak-user") return AppKind::FlatpakUser;
  if (kind == "flatpak-system") return AppKind::FlatpakSystem;
  if (kind == "snap") return AppKind::Snap;
  if (kind == "appimage") return AppKind::AppImage;
  if (kind == "user") return AppKind::User;
  if (kind == "local") return AppKind::Local;
  return std::nullopt;
}

bool is_package_kind(AppKind kind) {
  return kind == AppKind::Deb || kind == AppKind::FlatpakUser || kind == AppKind::FlatpakSystem || kind == AppKind::Snap;
}

// Splits on dots, with the loop running once past the last dot so a trailing dot gives an empty
// last part and is refused. Each part must start with a letter or underscore: org.gnome.Maps has
// three parts and passes, com.app has two and fails.
bool is_flatpak_id(std::string_view id) {
  if (id.empty() || id.size() > 255) return false;
  int parts = 0;
  std::size_t start = 0;
  while (start <= id.size()) {
    const auto dot = std::min(id.find('.', start), id.size());
    const std::string_view part = id.substr(start, dot - start);
    if (part.empty()) return false;
    const char first = part.front();
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || first == '_')) return false;
    for (char c : part)
      if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
        return false;
    ++parts;
    start = dot + 1;
  }
  return parts >= 3;
}

// The base before the first underscore is 1 to 40 lower-case letters, digits and single hyphens,
// not starting or ending with a hyphen and holding at least one letter; an optional key after it
// is 1 to 10 lower-case letters or digits, so firefox_beta passes.
bool is_snap_name(std::string_view name) {
  const auto under = name.find('_');
  const std::string_view base = name.substr(0, under);
  if (base.empty() || base.size() > 40 || base.front() == '-' || base.back() == '-') return false;
  if (base.find("--") != std::string_view::npos) return false;
  bool letter = false;
  for (char c : base) {
    if (!is_lower_alnum(c) && c != '-') return false;
    letter = letter || (c >= 'a' && c <= 'z');
  }
  if (!letter) return false;
  if (under == std::string_view::npos) return true;
  const std::string_view key = name.substr(under + 1);
  return !key.empty() && key.size() <= 10 && std::all_of(key.begin(), key.end(), is_lower_alnum);
}

// An optional ":arch" suffix is allowed, as in libc6:amd64; the base needs at least two
// characters, starts with a lower-case letter or digit and may then hold + - and dots, and an
// empty arch after the colon fails.
bool is_debian_package(std::string_view name) {
  const auto colon = name.find(':');
  const std::string_view base = name.substr(0, colon);
  if (base.size() < 2 || !is_lower_alnum(base.front())) return false;
  for (char c : base)
    if (!is_lower_alnum(c) && c != '+' && c != '-' && c != '.') return false;
  if (colon == std::string_view::npos) return true;
  const std::string_view arch = name.substr(colon + 1);
  return !arch.empty() && std::all_of(arch.begin(), arch.end(), [](char c) { return is_lower_alnum(c) || c == '-'; });
}

Result<std::string> package_target(AppKind kind, const fs::path& app_path, const std::string& bundle_id,
                                   const std::string& package) {
  const std::string shown = path_text(app_path);
  if (!package.empty()) {
    // A given package name wins over the path and id but must fit the kind; a non-package kind
    // falls to the Flatpak check here, and is_package_kind still refuses it.
    const bool fits = kind == AppKind::Deb    ? is_debian_package(package)
                      : kind == AppKind::Snap ? is_snap_name(package)
                                              : is_flatpak_id(package);
    if (is_package_kind(kind) && fits) return package;
    return Err{"Refused: not the name of a package of this kind: " + utf8_lossy(package)};
  }
  switch (kind) {
    case AppKind::FlatpakUser:
    case AppKind::FlatpakSystem: {
      std::string id = bundle_id;
      // The entry's X-Flatpak key, when present, replaces the inventory id.
      if (auto e = read_desktop_entry(app_path))
        if (const std::string* f = e->get("X-Flatpak")) id = *f;
      if (!is_flatpak_id(id)) return Err{"Refused: not a Flatpak application id: " + utf8_lossy(id)};
      return id;
    }
    case AppKind::Snap: {
      // The file name up to its first underscore is the fallback; X-SnapInstanceName in the entry
      // replaces it.
      std::string name = app_path.filename().native();
      name = name.substr(0, name.find('_'));
      if (auto e = read_desktop_entry(app_path))
        if (const std::string* n = e->get("X-SnapInstanceName")) name = *n;
      if (!is_snap_name(name)) return Err{"Refused: not a snap name: " + utf8_lossy(name)};
      return name;
    }
    case AppKind::Deb: {
      auto owner = debian_owner(app_path);
      if (!owner) return Err{"No Debian package owns " + shown + "."};
      return *owner;
    }
    case AppKind::AppImage:
    case AppKind::User:
    case AppKind::Local:
      break;
  }
  return Err{"Refused: " + shown + " is not installed by a package system."};
}

std::vector<std::string> parse_apt_removals(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // At most 4096 names are collected. A line "Remv vim ..." gives "vim"; lines without that exact
  // prefix are skipped, as are names that fail is_debian_package.
  while (start < text.size() && out.size() < 4096) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.substr(0, 5) != "Remv ") continue;
    std::string_view name = line.substr(5);
    name = name.substr(0, name.find(' '));
    if (is_debian_package(name)) out.emplace_back(name);
  }
  return out;
}

Json to_json(const RemovalPreview& p) {
  Json j = Json::object();
  j["kind"] = p.kind;
  j["target"] = p.target;
  j["packages"] = p.packages;
  j["needsAuthorisation"] = p.needs_authorisation;
  return j;
}

Result<RemovalPreview> preview_removal(AppKind kind, const fs::path& app_path, const std::string& bundle_id,
                                       const std::string& package) {
  RemovalPreview p;
  // Indexed by the kind's numeric value, so this list must stay in the same order as AppKind; the
  // names match those parse_app_kind accepts.
  static constexpr const char* kNames[] = {"deb", "flatpak-user", "flatpak-system", "snap", "appimage", "user", "local"};
  p.kind = kNames[static_cast<int>(kind)];
  // A kind that no package system installed returns only its kind name, with no target or
  // packages.
  if (!is_package_kind(kind)) return p;
  p.target = TRY(package_target(kind, app_path, bundle_id, package));
  // Only a per-user Flatpak removal runs without asking the system for rights.
  p.needs_authorisation = kind != AppKind::FlatpakUser;
  if (kind == AppKind::Deb) {
    // A simulation: apt reads its lists without locking anything and needs no rights.
    const ProcessOutcome sim = run_process({"apt-get", "-s", "remove", p.target});
    if (sim.success()) p.packages = parse_apt_removals(sim.out);
  }
  // When the simulation fails or lists nothing, the target alone is shown as the package to
  // remove.
  if (p.packages.empty()) p.packages = {p.target};
  return p;
}

std::optional<std::string> remove_package(AppKind kind, const std::string& target) {
  switch (kind) {
    case AppKind::Deb:
      // The target is validated again here because remove_package may be called with any name, not
      // only one preview_removal produced.
      if (!is_debian_package(target)) return "Refused: not a Debian package name: " + utf8_lossy(target);
      return remove_debian_package(target);
    case AppKind::FlatpakUser:
    case AppKind::FlatpakSystem: {
      if (!is_flatpak_id(target)) return "Refused: not a Flatpak application id: " + utf8_lossy(target);
      // Never --delete-data: that deletes the application's home outright; it is offered as a
      // leftover for the Trash instead.
      const char* where = kind == AppKind::FlatpakUser ? "--user" : "--system";
      return flatpak_error(run_process({"flatpak", "uninstall", where, "--noninteractive", target}));
    }
    case AppKind::Snap:
      if (!is_snap_name(target)) return "Refused: not a snap name: " + utf8_lossy(target);
      return snap_error(run_process({"snap", "remove", target}));
    case AppKind::AppImage:
    case AppKind::User:
    case AppKind::Local:
      break;
  }
  return "Refused: this application is not installed by a package system.";
}

}  // namespace vornix

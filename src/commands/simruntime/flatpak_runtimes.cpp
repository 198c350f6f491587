/*
 * Finds the Flatpak runtimes that no installed app needs and removes them on request. deployed
 * walks <installation>/<kind>/<id>/<arch>/<branch>/active. unused_flatpak_runtimes gathers the
 * runtimes, SDKs and extension points that apps' metadata names, then spreads use to runtimes and
 * their extensions until nothing changes. list_flatpak_runtimes merges the same ref across
 * installations and sorts by size, and delete_flatpak_runtimes uninstalls only refs that a fresh
 * check still finds unused.
 */
#include "commands/simruntime/flatpak_runtimes.hpp"

#include <algorithm>
#include <set>

#include "base/flatpak_ref.hpp"
#include "base/path_text.hpp"
#include "base/saturating.hpp"
#include "base/text_case.hpp"
#include "fs_walk/fs_walk.hpp"
#include "platform/flatpak_key_file.hpp"
#include "platform/list_names.hpp"

namespace vornix {
namespace fs = std::filesystem;

namespace {

// A folder that cannot be listed reads as empty, so a missing installation contributes nothing.
std::vector<std::string> names_in(const fs::path& folder) {
  auto names = list_names(folder);
  return names ? std::move(*names) : std::vector<std::string>{};
}

// Every deployed branch of one kind ("app" or "runtime"): (id, arch, branch, active folder).
struct Deployed {
  std::string id, arch, branch;
  fs::path active;
};

std::vector<Deployed> deployed(const fs::path& installation, const char* kind) {
  std::vector<Deployed> out;
  const fs::path root = installation / kind;
  for (const auto& id : names_in(root)) {
    if (!is_flatpak_app_id(id)) continue;
    for (const auto& arch : names_in(root / id)) {
      // The "current" entry beside the arch folders is not an arch and is skipped.
      if (arch == "current") continue;
      for (const auto& branch : names_in(root / id / arch)) {
        const fs::path active = root / id / arch / branch / "active";
        std::error_code ec;
        // Only branches with an active deployment folder count; an error reads as not a directory.
        if (!fs::is_directory(active, ec)) continue;
        const std::string ref = std::string("runtime/") + id + "/" + arch + "/" + branch;
        if (!is_runtime_ref(ref)) continue;  // the same shape rules for apps' arch and branch
        out.push_back({id, arch, branch, active});
      }
    }
  }
  return out;
}

// "org.gnome.Platform/x86_64/44" (an app's runtime= or sdk=) → "runtime/org.gnome.Platform/x86_64/44".
std::string runtime_ref_of(const std::string& triple) { return "runtime/" + triple; }

// The id part of "runtime/<id>/…" or "app/<id>/…".
std::string id_of_ref(const std::string& ref) {
  const auto a = ref.find('/');
  if (a == std::string::npos) return {};
  const auto b = ref.find('/', a + 1);
  // Example: "app/org.x.App/x86_64/stable" gives "org.x.App"; with no second slash, everything
  // after the first slash is returned.
  return ref.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

bool extends_id(const std::string& id, const std::string& parent) {
  // Only a dotted child matches: "org.a.B.Locale" extends "org.a.B", but neither "org.a.Bx" nor
  // "org.a.B" itself does.
  return id.size() > parent.size() && id.compare(0, parent.size(), parent) == 0 && id[parent.size()] == '.';
}

}  // namespace

std::vector<FlatpakInstallation> flatpak_installations(const fs::path& home, const fs::path& system_root) {
  // The user installation comes first, then the system one; the names also serve as flatpak's
  // --user and --system options at uninstall.
  return {{"user", home / ".local/share/flatpak"}, {"system", system_root / "var/lib/flatpak"}};
}

std::vector<InstalledRuntime> unused_flatpak_runtimes(const std::vector<FlatpakInstallation>& installations) {
  std::set<std::string> used_refs;   // exact refs: apps' runtimes and SDKs, then used runtimes
  std::set<std::string> points;      // extension points declared by apps and used runtimes
  std::set<std::string> parent_ids;  // ids whose extensions (id + ".…") are used: apps, used runtimes
  // Apps' ids, for extensions that name an app ref as what they extend.
  std::set<std::string> app_ids;
  for (const auto& inst : installations) {
    for (const auto& app : deployed(inst.dir, "app")) {
      app_ids.insert(app.id);
      parent_ids.insert(app.id);
      auto meta = read_flatpak_key_file(app.active / "metadata");
      if (!meta) return {};  // an app we cannot read might use any runtime
      for (const char* key : {"runtime", "sdk"})
        if (const std::string* v = meta->get("Application", key)) used_refs.insert(runtime_ref_of(*v));
      // substr(10) drops "Extension " (ten characters) from the group name, leaving the extension
      // point's id.
      for (const auto& group : meta->groups_with_prefix("Extension ")) points.insert(group.substr(10));
    }
  }
  struct Candidate {
    InstalledRuntime rt;
    std::string id;
    std::string extension_of;  // the ref it says it extends, if any
    bool used = false;
  };
  std::vector<Candidate> all;
  for (const auto& inst : installations) {
    for (const auto& d : deployed(inst.dir, "runtime")) {
      auto meta = read_flatpak_key_file(d.active / "metadata");
      // A runtime whose metadata cannot be read is treated as extending nothing.
      const std::string* of = meta ? meta->get("ExtensionOf", "ref") : nullptr;
      all.push_back({{"runtime/" + d.id + "/" + d.arch + "/" + d.branch, inst.name, d.active}, d.id, of ? *of : "", false});
    }
  }
  // A used runtime makes its extensions used, and those theirs: repeat until nothing changes.
  bool grew = true;
  // Example: an app needs org.gnome.Platform, so one pass marks it used and adds its extension
  // points; a later pass then marks an extension under one of those points, and a pass with no
  // change ends the loop.
  while (grew) {
    grew = false;
    for (auto& c : all) {
      if (c.used) continue;
      bool used = used_refs.count(c.rt.ref) > 0;
      if (!c.extension_of.empty()) {
        // An extension that names what it extends is used exactly when that is.
        used = used || used_refs.count(c.extension_of) > 0 ||
               (c.extension_of.rfind("app/", 0) == 0 && app_ids.count(id_of_ref(c.extension_of)) > 0);
      } else {
        // Otherwise by its id, whatever the branch: in doubt, kept.
        used = used || points.count(c.id) > 0;
        // Prefix match against extension points: point "org.a.GL" makes "org.a.GL.default" used.
        for (const auto& p : points) used = used || extends_id(c.id, p);
        // An id under an app's or a used runtime's id, such as "<app id>.Locale", is used too.
        for (const auto& p : parent_ids) used = used || extends_id(c.id, p);
      }
      if (!used) continue;
      c.used = true;
      // Recording its ref and id at once lets the candidates after it in the same pass see it.
      used_refs.insert(c.rt.ref);
      parent_ids.insert(c.id);
      auto meta = read_flatpak_key_file(c.rt.deploy / "metadata");
      if (meta)
        for (const auto& group : meta->groups_with_prefix("Extension ")) points.insert(group.substr(10));
      grew = true;
    }
  }
  std::vector<InstalledRuntime> out;
  for (const auto& c : all)
    if (!c.used && used_refs.count(c.rt.ref) == 0) out.push_back(c.rt);
  return out;
}

std::vector<SimRuntime> list_flatpak_runtimes(const std::vector<FlatpakInstallation>& installations) {
  std::vector<SimRuntime> out;
  for (const auto& rt : unused_flatpak_runtimes(installations)) {
    std::error_code ec;
    // canonical resolves any links in the path before measuring; if it fails, the runtime is
    // listed with zero bytes.
    const fs::path deploy = fs::canonical(rt.deploy, ec);
    const std::uint64_t bytes = ec ? 0 : dir_size(deploy).bytes;
    // The same ref in both installations becomes one entry whose size is the sum and whose state
    // names both, e.g. "user, system".
    auto same = std::find_if(out.begin(), out.end(), [&](const SimRuntime& r) { return r.identifier == rt.ref; });
    if (same != out.end()) {
      same->size_bytes = sat_add(same->size_bytes, bytes);
      same->state += ", " + rt.installation;
      continue;
    }
    SimRuntime r;
    r.identifier = rt.ref;
    // substr(8) drops "runtime/", which begins every ref that unused_flatpak_runtimes returns.
    const std::string rest = rt.ref.substr(8);  // <id>/<arch>/<branch>
    const auto a = rest.find('/');
    const auto b = rest.find('/', a + 1);
    // Example: "org.gnome.Platform/x86_64/44" is shown as "org.gnome.Platform 44 (x86_64)".
    r.name = rest.substr(0, a) + " " + rest.substr(b + 1) + " (" + rest.substr(a + 1, b - a - 1) + ")";
    r.size_bytes = bytes;
    r.state = rt.installation;
    out.push_back(std::move(r));
  }
  // Largest first; stable_sort keeps discovery order among equal sizes.
  std::stable_sort(out.begin(), out.end(), [](const SimRuntime& a, const SimRuntime& b) { return a.size_bytes > b.size_bytes; });
  return out;
}

std::string flatpak_uninstall_error(const std::string& ref, const ProcessOutcome& run) {
  const std::string err = utf8_lossy(run.err);
  // 126: an authentication prompt dismissed; the system helper words a refused or dismissed
  // polkit check as an operation "not allowed for user".
  if (run.exit_code == 126 || err.find("not allowed for user") != std::string::npos) return "Action annulée.";
  // Any other failure quotes flatpak's stderr, decoded lossily and trimmed.
  return "flatpak could not delete " + ref + ": " + std::string(trim_unicode_space(err));
}

Result<std::vector<std::string>> delete_flatpak_runtimes(const std::vector<std::string>& refs,
                                                         const std::vector<FlatpakInstallation>& installations) {
  // Every ref's shape is checked before any removal, so one bad ref refuses the whole request.
  for (const auto& ref : refs)
    if (!is_runtime_ref(ref)) return Err{"Refused: not a runtime identifier: " + ref};
  std::vector<std::string> deleted;
  // An empty request returns an empty list without reading any metadata.
  if (refs.empty()) return deleted;
  const auto unused = unused_flatpak_runtimes(installations);
  for (const auto& ref : refs) {
    // The unused set is computed afresh here, so a runtime that an app has come to need since the
    // listing is refused.
    const bool known = std::any_of(unused.begin(), unused.end(), [&](const InstalledRuntime& r) { return r.ref == ref; });
    if (!known) return Err{"Refused: not an unused runtime: " + ref};
  }
  for (const auto& ref : refs) {
    // A ref that is unused in both installations is uninstalled from each, user first, then
    // system.
    for (const auto& rt : unused) {
      if (rt.ref != ref) continue;
      const ProcessOutcome r = run_process({"flatpak", "uninstall", "--" + rt.installation, "--noninteractive", ref});
      if (!r.started) return Err{"Couldn't run flatpak: " + r.start_error};
      // The first failure ends the command with its error; uninstalls already done stay done.
      if (!r.success()) return Err{flatpak_uninstall_error(ref, r)};
    }
    // A ref is recorded only after every installation holding it has uninstalled it.
    deleted.push_back(ref);
  }
  return deleted;
}

}  // namespace vornix
